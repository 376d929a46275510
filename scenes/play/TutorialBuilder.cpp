/*
 * Builds the tutorial's canvas with the press ripple, the pointing hand and the zoom marker, and
 * gives the Tutorial component pointers to them. The three start inactive, so nothing shows until
 * one is switched on. They are siblings, and the order in which they are added decides which
 * covers which.
 */
#include "scenes/play/TutorialBuilder.h"

#include "home/effects/Floating.h"
#include "play/tutorial/Tutorial.h"
#include "scenes/kit.h"

namespace {

constexpr Art HandUp{"tutorial/hand_up"};
constexpr Art HandDown{"tutorial/hand_down"};
constexpr Art Ripple{"tutorial/ripple"};
constexpr Art ZoomMarker{"tutorial/zoom"};

// The hand's pictures have the finger tip at this point.
constexpr Vector2 FingerTip{0.5f, 0.952f};
constexpr Vector2 HandSize{180.0f, 227.0f};
constexpr float RippleSize = 130.0f;
constexpr float MarkerSize = 220.0f;
// Fast enough to cross the screen from the tray in about a second.
constexpr float HandSpeed = 9.0f;

void AddHand(Tutorial& tutorial, Component& canvas) {
    // The pivot is the finger tip, so placing handTransform on a target puts the tip there and not
    // the middle of the picture. The tip is 0.952 * 227, about 216, above the picture's lower
    // edge.
    CanvasGroup& hand = Kit::AddGroup(canvas, "Hand", Kit::At({}, HandSize).WithPivot(FingerTip));
    tutorial.handTransform = &hand.GetRectTransform();
    tutorial.handGroup = &hand;
    tutorial.upObj = &Kit::AddImage(hand, HandUp).Object();
    tutorial.downObj = &Kit::AddImage(hand, HandDown).Object();
    // The two pictures lie on top of each other, so the hand begins with the raised one alone.
    tutorial.downObj->SetActive(false);
    hand.Object().SetActive(false);
}

void AddRipple(Tutorial& tutorial, Component& canvas) {
    Image& ripple = Kit::AddImage(canvas, Ripple, Kit::At({}, RippleSize));
    tutorial.circleImage = &ripple;
    tutorial.circleTransform = &ripple.GetRectTransform();
    ripple.Object().SetActive(false);
}

void AddZoomMarker(Tutorial& tutorial, Component& canvas) {
    RectTransform& marker = Kit::AddRect(canvas, "ZoomMarker", Kit::At({}, MarkerSize));
    // The floating runs on a child, so its motion adds to the marker's position instead of
    // overwriting what is set through zoomTransform.
    auto& bob = Kit::AddImage(marker, ZoomMarker).Object().AddComponent<Floating>();
    bob.autoStart = true;
    bob.isDelay = false;
    tutorial.zoomTransform = &marker;
    marker.Object().SetActive(false);
}

}  // namespace

Tutorial& BuildTutorial(Camera& camera) {
    // Lives until the function returns, so the whole canvas is built within it. It needs a name,
    // as an unnamed temporary would end on this very line.
    const BuildScope scope;
    Canvas& canvas = Kit::AddCameraCanvas(nullptr, "Tutorial", Style::SortingOrder::Tutorial, &camera);
    auto& tutorial = canvas.Object().AddComponent<Tutorial>();
    tutorial.handSpeed = HandSpeed;
    // The ripple spreads under the finger.
    AddRipple(tutorial, canvas);
    AddHand(tutorial, canvas);
    AddZoomMarker(tutorial, canvas);
    return tutorial;
}
