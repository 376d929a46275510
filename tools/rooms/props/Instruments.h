/*
 * Declares functions that return instrument drawings, with body, shell or label colours left to
 * the caller.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

// 210 high.
Art Piano(Colour wood);
Art Guitar(Colour wood);
Art GuitarOnStand(Colour wood);
Art Cello();
Art DrumKit(Colour shell);
Art Harp();
Art Trumpet();
Art Gramophone();
Art Metronome();
Art Microphone();
// 110 high.
Art Amplifier(Colour shell);
Art Record(Colour label);
Art Notes(Colour paint);
