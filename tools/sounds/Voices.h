#pragma once

#include "tools/sounds/Wave.h"

// The instruments. Notes are MIDI numbers (60 is middle C); every voice starts and ends at zero.
namespace Sounds {

using Instrument = Wave (*)(int note, double seconds);

Wave Bell(int note, double seconds);
Wave Marimba(int note, double seconds);
Wave Keys(int note, double seconds);
Wave Bass(int note, double seconds);
// Swells and fades over its whole length.
Wave Pad(int note, double seconds);

// A bubble-like tone sliding between two frequencies.
Wave Pop(double fromHz, double toHz, double seconds);
// A swell of noise whose band slides between two frequencies.
Wave Whoosh(double fromHz, double toHz, double seconds);
// A short tap of noise around one frequency.
Wave Tick(double hz, double seconds);

}  // namespace Sounds
