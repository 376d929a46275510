/*
 * Builds sky objects, fire and steam as Art, with Motion attached so that callers receive them
 * already animated where they move. Steam and Flame are small pieces meant to be placed inside
 * other drawings, as LogFire does with Flame.
 */
#include "tools/rooms/props/Weather.h"

#include "tools/rooms/props/Faces.h"

// Returned as an unpainted Shape so that the caller chooses the fill; Moon makes it Butter.
Shape Crescent() { return Path("10,50 C -62,50 -62,-50 6,-50 Q 36,-48 48,-22 C -4,-40 -28,22 10,50 Z"); }

Art Cloud() {
    return Solid(Path("-60,0 C -100,0 -96,50 -58,46 C -56,90 4,98 18,58 C 40,76 68,62 64,42 C 98,44 98,0 62,0 Z"),
                 White);
}

Art Sun() {
    // Only the star of rays swings; the disc and face are separate entries and stay still in front
    // of it.
    return {Solid(Star(0, 0, 80, 12, 0.72), Orange).Moving(Motion::Swing), Solid(Disc(0, 0, 50), Butter),
            Face(0, 0, 18)};
}

Art Moon() {
    const Art moon{Solid(Crescent(), Butter), Line("-34,4 Q -28,-4 -22,4"), Dot(-24, -14, 6, Pink)};
    return moon.Scaled(1.4).Moving(Motion::Sway);
}

Art Twinkle() { return Art{Solid(Star(0, 0, 38, 5, 0.56), Butter), Face(0, 0, 9)}.Moving(Motion::Swing); }

Art Flame() {
    const Art flame{
        Solid(Path("0,0 C -50,0 -48,44 -28,70 Q -24,56 -16,52 Q -18,84 6,104 Q 8,76 22,62 Q 28,68 30,76 C 50,44 48,0 "
                   "0,0 Z"),
              Orange),
        Flat(Drop(0, 6, 42, 58), Butter),
    };
    return flame.Moving(Motion::Flicker);
}

Art LogFire() {
    // Pair mirrors the tilted log into a crossing second one. They follow the flame in the list to
    // cover its base at 18.
    const Art log{Solid(Box(0, -10, 104, 20, 10), Walnut), Solid(Disc(42, 0, 10), Sand)};
    return {Flame().Scaled(0.85).At(0, 18), Pair(log.Turned(-11).At(0, 18))};
}

Art Steam() { return Row(Rod("0,0 C -12,10 12,20 0,32", White, 3), 2, 24).Moving(Motion::Bob); }
