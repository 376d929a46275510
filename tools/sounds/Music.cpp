/*
 * Renders two looping tunes from tables of chords and melody notes. Play turns the tempo into a
 * step length, lets PlayBar render each bar on its own, and mixes the bars at their start times,
 * so that sounds may ring into the next bar. Room, loop and final peak are then applied to the
 * whole tune.
 */
#include "tools/sounds/Music.h"

#include <array>

#include "tools/sounds/Voices.h"

namespace Sounds {
namespace {

constexpr int StepsPerBar = 8;
// Zero also fills the places a short list leaves out, so missing steps are silent.
constexpr int o = 0;                // a rest
constexpr double MusicPeak = 0.32;  // leaves room for the effects on top

struct Chord {
    int Root;
    std::array<int, 3> Notes;
};

// Notes are numbered in semitones and listed from low to high, which is the order that Picking
// counts in.
constexpr Chord C{48, {60, 64, 67}}, Dm{50, {60, 65, 69}}, Em{52, {59, 64, 67}}, F{41, {57, 60, 65}},
    G{43, {59, 62, 67}}, Am{45, {57, 60, 64}};

struct Bar {
    Chord Harmony;
    std::array<int, StepsPerBar> Melody;
};

struct Song {
    double BeatsPerMinute;
    Instrument Lead;
    double LeadRing;
    std::array<int, StepsPerBar> Picking;  // which note of the chord (1 to 3) sounds on each step
    double ShakerGain;
    std::vector<Bar> Bars;
};

Wave PlayBar(const Song& song, const Bar& bar, double step) {
    Wave wave;
    Mix(wave, 0, Bass(bar.Harmony.Root, step * 5), 0.5);
    // Seven semitones above the root is its fifth. It enters in mid-bar while the root, five steps
    // long, still sounds for one more step.
    Mix(wave, step * 4, Bass(bar.Harmony.Root + 7, step * 4), 0.3);
    // One step longer than the bar, so that each chord overlaps the next.
    for (int note : bar.Harmony.Notes) Mix(wave, 0, Pad(note, step * (StepsPerBar + 1)), 0.08);
    for (int i = 0; i < StepsPerBar; ++i) {
        const bool offBeat = i % 2 == 1;
        // Odd steps come 8% of a step late: at 104 beats per minute, about 0.023 seconds.
        const double at = (i + (offBeat ? 0.08 : 0)) * step;  // a hint of swing
        if (bar.Melody[i] != o) Mix(wave, at, song.Lead(bar.Melody[i], song.LeadRing), offBeat ? 0.45 : 0.55);
        // Picking must stay within 0 to 3. The rest is tested first, because it would give the
        // index -1.
        if (song.Picking[i] != o) Mix(wave, at, Keys(bar.Harmony.Notes[song.Picking[i] - 1], step * 3), 0.2);
        if (offBeat) Mix(wave, at, Tick(3200, 0.07), song.ShakerGain);
    }
    return wave;
}

Wave Play(const Song& song) {
    // A step is half a beat: 104 beats per minute give about 0.288 seconds, and a bar of about
    // 2.31.
    const double step = 30 / song.BeatsPerMinute;
    const double barLength = step * StepsPerBar;
    Wave wave;
    for (size_t i = 0; i < song.Bars.size(); ++i) Mix(wave, i * barLength, PlayBar(song, song.Bars[i], step));
    // The last bar rings past the end, so Looped is given the exact length of the bars. The room
    // goes in before looping so that its tail is part of the loop, and the peak is set last, on
    // the final mix.
    return ScaledToPeak(Looped(WithRoom(wave, 0.25), song.Bars.size() * barLength), MusicPeak);
}

}  // namespace

Wave HomeMusic() {
    // Sixteen bars last about 37 seconds. The lead rings 0.9 seconds, roughly three steps, so
    // quick notes blend. The closing G leads back to the C of the first bar.
    return Play({.BeatsPerMinute = 104,
                 .Lead = Marimba,
                 .LeadRing = 0.9,
                 .Picking = {o, 1, 3, o, o, 2, 3, o},
                 .ShakerGain = 0.05,
                 .Bars = {
                     {C, {76, o, 79, o, 76, 74, 72, o}},
                     {Am, {69, o, 72, o, 76, o, o, o}},
                     {F, {77, o, 76, o, 72, o, 69, 72}},
                     {G, {74, o, o, o, 67, o, o, o}},
                     {C, {76, o, 79, o, 84, o, 79, o}},
                     {Am, {81, o, 79, 76, 72, o, o, o}},
                     {Dm, {74, o, 77, o, 76, o, 74, o}},
                     {C, {72, o, o, o, o, o, 72, 76}},
                     {F, {81, o, o, 79, 77, o, 72, o}},
                     {G, {79, o, o, 76, 74, o, 71, o}},
                     {Em, {76, o, 79, o, 83, o, 79, o}},
                     {Am, {81, o, o, o, 76, o, o, o}},
                     {F, {77, o, 81, o, 84, o, 81, o}},
                     {C, {79, o, 76, o, 72, o, 76, o}},
                     {Dm, {74, o, o, 76, 77, o, 69, o}},
                     {G, {71, o, 74, o, 67, o, o, o}},
                 }});
}

Wave GameMusic() {
    // Slower and sparser: a step is 0.375 seconds, a bar 3 and the loop 48. The zero gain silences
    // the shaker, and the bell rings for over five steps, which fills the long rests.
    return Play({.BeatsPerMinute = 80,
                 .Lead = Bell,
                 .LeadRing = 2,
                 .Picking = {1, o, 2, 3, o, 2, 3, o},
                 .ShakerGain = 0,
                 .Bars = {
                     {F, {72, o, o, o, 76, o, 77, o}},
                     {Em, {79, o, o, o, o, o, 76, o}},
                     {Dm, {77, o, o, 76, 74, o, o, o}},
                     {C, {76, o, o, o, o, o, o, o}},
                     {F, {69, o, 72, o, 81, o, o, o}},
                     {G, {79, o, o, o, 74, o, o, o}},
                     {Am, {76, o, o, 74, 72, o, o, o}},
                     {Am, {o, o, o, o, o, o, 69, 72}},
                     {Dm, {74, o, o, o, 77, o, 81, o}},
                     {G, {79, o, o, o, o, o, 74, o}},
                     {C, {76, o, 79, o, 84, o, o, o}},
                     {Am, {81, o, o, o, 76, o, o, o}},
                     {F, {77, o, o, o, 72, o, 69, o}},
                     {G, {71, o, o, o, 74, o, o, o}},
                     {C, {72, o, o, o, o, o, o, o}},
                     {C, {o, o, o, o, 67, o, o, o}},
                 }});
}

}  // namespace Sounds
