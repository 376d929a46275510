#include "tools/rooms/ui/TutorialArt.h"

#include "tools/rooms/draw/Brushes.h"
#include "tools/rooms/draw/Svg.h"

namespace {

// Interface art is drawn at half size and written at twice that, so its outline matches the icons'.
constexpr double Scale = 2;
// The finger tip at the origin, the hand below it.
const Bounds HandFrame{{-50, -120}, {50, 6}};
const Bounds RippleFrame{{-50, -50}, {50, 50}};
const Bounds ZoomFrame{{-60, -60}, {60, 60}};

// `reach` is how far the finger stands out of the fist: less when it presses, and then its tip flushes.
Art Hand(double reach, bool isPressed) {
    const double knuckles = -reach;
    Art finger = Solid(Box(0, knuckles - 8, 22, reach + 8, 11), White);
    if (isPressed) finger += Flat(Oval(0, -8, 6, 5), Pink);
    return {
        Solid(Box(6, knuckles - 78, 56, 22, 7), Blue),
        finger,
        Solid(Box(6, knuckles - 60, 64, 62, 20), White),
        Line(Path("19,-1 19,-14")).At(0, knuckles),
        Line(Path("29,-3 29,-15")).At(0, knuckles),
        Solid(Path("-26,-14 C -40,-8 -42,10 -30,16 C -22,20 -14,12 -12,2 Z"), White).At(0, knuckles - 30),
        Shine("-4,-34 Q -2,-22 4,-18"),
    };
}

Art Ripple() { return Rod(Disc(0, 0, 40), White, 6); }

Art ZoomMarker() {
    return {
        Rod(Segment({22, -22}, {44, -44}), Walnut, 12),
        Flat(Disc(-4, 4, 34), Sky.Faded(0.35)),
        Rod(Disc(-4, 4, 34), White, 8),
        Rod(Segment({-18, 4}, {10, 4}), Gold, 6),
        Rod(Segment({-4, -10}, {-4, 18}), Gold, 6),
    };
}

}  // namespace

Files TutorialArt() {
    return {
        {"ui/tutorial/hand_up.svg", ToSvg(Hand(44, false), HandFrame, Scale)},
        {"ui/tutorial/hand_down.svg", ToSvg(Hand(32, true), HandFrame, Scale)},
        {"ui/tutorial/ripple.svg", ToSvg(Ripple(), RippleFrame, Scale)},
        {"ui/tutorial/zoom.svg", ToSvg(ZoomMarker(), ZoomFrame, Scale)},
    };
}
