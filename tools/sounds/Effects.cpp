/*
 * Defines the game's sound effects as a table of names and layered voices. Run strings notes of
 * one instrument together, Chime does so with bells in a room, and Layered mixes such waves at
 * their own start times and gains. Layered then trims the mix and scales it to one of three peaks,
 * so the loudness of an effect is set by its peak and not by its gains.
 */
#include "tools/sounds/Effects.h"

#include "tools/sounds/Voices.h"

namespace Sounds {
namespace {

constexpr double Quiet = 0.3, Normal = 0.45, Loud = 0.6;

// Filled by position in the table below, so a start time can only follow a written gain, even when
// that gain is 1.
struct Layer {
    Wave Voice;
    double Gain = 1;
    double At = 0;
};

// The notes one after another, `step` seconds apart.
Wave Run(Instrument instrument, const std::vector<int>& notes, double step, double ring) {
    Wave wave;
    // Notes may ring longer than a step and then overlap: with a step of 0.055 and a ring of 0.5,
    // five notes start within 0.22 seconds.
    for (size_t i = 0; i < notes.size(); ++i) Mix(wave, i * step, instrument(notes[i], ring));
    return wave;
}

Wave Chime(const std::vector<int>& notes, double step, double ring) {
    // The room is added once to the finished run, so it acts on the notes together.
    return WithRoom(Run(Bell, notes, step, ring), 0.2);
}

Effect Layered(std::string name, double peak, const std::vector<Layer>& layers) {
    Wave wave;
    for (const Layer& layer : layers) Mix(wave, layer.At, layer.Voice, layer.Gain);
    // Scaling comes last, so gains only balance layers against each other; on a lone layer a gain
    // would change nothing.
    return {std::move(name), ScaledToPeak(Trimmed(wave), peak)};
}

}  // namespace

std::vector<Effect> Effects() {
    // Start times tie layers together. In "lose" the notes start 0.22 apart, so the bass at 0.66
    // lands on the fourth; in "win" the marimba's last note starts at 0.55 and the chime and bass
    // answer at 0.7. Paired effects, such as the two transfers, swap the ends of their sweep.
    return {
        Layered("click", Normal, {{Pop(520, 820, 0.07)}, {Tick(2200, 0.02), 0.15}}),
        Layered("booster_hint", Normal, {{Chime({79, 81, 84, 88, 91}, 0.055, 0.5)}, {Whoosh(900, 3200, 0.4), 0.2}}),
        Layered("collect_item", Normal, {{Chime({79, 84}, 0.07, 0.45)}, {Pop(400, 900, 0.06), 0.5}}),
        Layered("item_fail", Normal, {{Run(Marimba, {64, 60}, 0.11, 0.26)}}),
        Layered("lose", Normal, {{WithRoom(Run(Keys, {69, 67, 64, 60}, 0.22, 0.8), 0.2)}, {Bass(45, 1.1), 0.7, 0.66}}),
        Layered("stick_move", Quiet, {{Whoosh(900, 2800, 0.13), 0.7}, {Pop(380, 700, 0.09), 1, 0.03}}),
        Layered("stick_paste", Quiet, {{Whoosh(2800, 1100, 0.36)}}),
        Layered("stick_put", Normal, {{Pop(340, 170, 0.11)}, {Tick(1200, 0.04), 0.3}}),
        Layered("time_out", Normal, {{Chime({81, 77, 81, 77}, 0.17, 0.4)}}),
        Layered("unbox", Loud,
                {{Whoosh(400, 2400, 0.28), 0.6},
                 {Pop(260, 780, 0.12), 1.2, 0.2},
                 {Chime({72, 79, 84, 88}, 0.06, 0.8), 0.7, 0.28}}),
        Layered("win", Loud,
                {{Run(Marimba, {67, 72, 76, 79, 76, 79}, 0.11, 0.35)},
                 {Chime({72, 76, 79, 84}, 0.02, 1.4), 0.55, 0.7},
                 {Bass(48, 1.3), 0.6, 0.7},
                 {Chime({88, 91, 96}, 0.08, 0.6), 0.2, 0.95}}),
        Layered("claim", Normal, {{Chime({76, 79, 84}, 0.075, 0.55)}, {Marimba(60, 0.3), 0.6}}),
        Layered("coin", Quiet, {{Run(Bell, {86, 91}, 0.05, 0.2)}}),
        Layered("collect_level", Loud, {{Chime({72, 76, 79, 84, 88}, 0.065, 0.9)}, {Bass(48, 0.7), 0.8}}),
        Layered("popup_disappear", Quiet, {{Pop(660, 300, 0.14)}, {Whoosh(1800, 600, 0.16), 0.3}}),
        Layered("popup_show", Quiet, {{Pop(300, 760, 0.15), 1, 0.03}, {Whoosh(600, 1800, 0.16), 0.3}}),
        Layered("progress", Normal, {{Run(Marimba, {60, 64, 67, 69, 72, 76}, 0.07, 0.25)}}),
        Layered("ticket", Quiet, {{Tick(2600, 0.05), 0.6}, {Run(Bell, {81, 88}, 0.06, 0.25), 1, 0.02}}),
        Layered("transfer_in", Quiet, {{Whoosh(1700, 320, 0.5)}}),
        Layered("transfer_out", Quiet, {{Whoosh(320, 1700, 0.5)}}),
        Layered("click_camera", Quiet, {{Run(Bell, {88, 88}, 0.09, 0.1)}}),
        Layered("camera", Normal,
                {{Tick(2400, 0.04)},
                 {Whoosh(1500, 2200, 0.08), 0.2, 0.02},
                 {Tick(1400, 0.07), 1, 0.09},
                 {Pop(240, 160, 0.05), 0.4, 0.09}}),
    };
}

}  // namespace Sounds
