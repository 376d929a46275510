/*
 * Builds the music room plan, an interior with a window, a shelf and a hook on the wall, followed
 * by four stages of instruments and company. The piano, cabinet and amplifier serve as supports
 * that other stickers name. The trumpet instead hangs from painted string, so only equal numbers
 * keep the two together.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Furniture.h"
#include "tools/rooms/props/Instruments.h"
#include "tools/rooms/props/Lights.h"
#include "tools/rooms/props/Ornaments.h"
#include "tools/rooms/props/Pets.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Wildlife.h"
#include "tools/rooms/scenery/Fixtures.h"
#include "tools/rooms/scenery/House.h"
#include "tools/rooms/scenery/Roofs.h"

RoomPlan MusicRoom() {
    // The string runs from its ends at y 0 up to a gold peg at 0,52, and the group is then moved
    // to -226,784. The peg thus lands at -226,836 and the ends at -276,784 and -186,784, where the
    // trumpet at -226,780 appears to hang.
    const Art base{
        Interior(Mint.Light(0.3), StripedPaper(Mint), Lilac, PlankFloor(Wood), Walnut),
        Art{NightWindow(150, 170), Curtains(150, 170, Red)}.At(40, 650),
        Art{Line("-50,0 0,52 40,0"), Solid(Disc(0, 52, 5), Gold)}.At(-226, 784),
        Shelf(190, Walnut).At(306, 660),
        Rug(280, Red.Light(0.2), Gold).At(0, 160),
        TiledRoof(Plum, Butter),
    };
    // Three stickers share the piano's top at height 210: the metronome at -90, the cat at 0 and
    // the candle at 96. On the piano at -264,316 the cat comes to -264,526. The gramophone waits
    // for the cabinet of its own stage. Names follow the room and not the builder, so the bench is
    // a pouf and the cabinet a set of drawers.
    return {
        "music_room",
        "Music Room",
        {Lilac.Light(0.3), Plum.Light(0.25), Notes(White)},
        base,
        {
            {
                {"piano", Piano(Walnut), {-264, 316}},
                {"drums", DrumKit(Red), {0, 110}},
                {"cello", Cello(), {-30, 322}},
                {"harp", Harp(), {340, 318}},
                {"guitar", GuitarOnStand(Gold), {226, 76}},
            },
            {
                {"cabinet", Drawers(140, 2, Teal), {150, 324}},
                {"gramophone", Gramophone(), {0, 108}, "cabinet"},
                {"amplifier", Amplifier(Coral), {366, 142}},
                {"microphone", Microphone(), {-200, 90}},
                {"bench", Pouf(Red), {-340, 130}},
                {"metronome", Metronome(), {-90, 210}, "piano"},
            },
            {
                {"trumpet", Trumpet(), {-226, 780}},
                {"record", Record(Coral), {-364, 790}},
                {"record", Record(Coral), {356, 800}},
                {"candle", Candle(Cream), {96, 210}, "piano"},
                {"radio", Radio(Gold), {266, 660}},
                {"succulent", Succulent(Coral), {360, 660}},
            },
            {
                {"cat", SleepingCat(Stone).Scaled(0.85), {0, 210}, "piano"},
                {"canary", Bird(Butter).Flipped(), {0, 110}, "amplifier"},
                {"notes", Notes(Rose).Scaled(0.8), {-130, 660}},
            },
        },
    };
}
