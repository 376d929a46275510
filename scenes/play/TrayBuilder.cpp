/*
 * Builds the sticker tray along the bottom of its parent and the tweezers as two overlapping
 * halves. Both builders need a parent that is already in place, and they return the component with
 * its pointers set.
 */
#include "scenes/play/TrayBuilder.h"

#include "play/tray/StickerMenu.h"
#include "play/tray/Tweezers.h"
#include "scenes/kit.h"
#include "scenes/play/TrayListTemplate.h"

namespace {

constexpr float TrayHeight = 370.0f;
constexpr float ArrowSize = 104.0f;
constexpr Vector2 TweezersSize{140.0f, 420.0f};
// A pivot in fractions of the picture, about 414 up in 420. Both halves turn around this same
// point, so their tips stay together when tilted.
constexpr Vector2 TweezersTip{0.5f, 0.985f};
constexpr float TweezersRestY = -80.0f;
constexpr float TweezersTilt = 14.0f;

RectTransform& AddTweezersHalf(Component& parent, const Art& art) {
    auto& half = Kit::AddImage(parent, art, Kit::At({}, TweezersSize).WithPivot(TweezersTip)).GetRectTransform();
    half.SetLocalEulerAngles({0.0f, 0.0f, TweezersTilt});
    return half;
}

}  // namespace

StickerMenu& BuildStickerMenu(Transform& parent) {
    const BuildScope scope;
    // The row is placed by its centre, so half the height puts its lower edge on the parent's
    // bottom: 185 for a height of 370.
    auto& tray = Kit::AddRect(parent, "StickerMenu", Kit::Row(TrayHeight * 0.5f, TrayHeight, Anchor::Bottom));
    auto& parked = Kit::AddRect(tray, "ParkedOptions");
    auto& arrow = Kit::AddImage(parked, Arts::Arrow, Kit::At({}, ArrowSize).WithPivot(Anchor::Bottom));
    // Being inactive, it hides whatever is parented to it, including the arrow until that is moved
    // elsewhere.
    parked.Object().SetActive(false);

    auto& menu = tray.Object().AddComponent<StickerMenu>();
    menu.parentInvisiableItem = &parked;
    menu.canvas = Canvas::RootOf(parent);
    menu.scrollTemplate = TrayListTemplate();
    menu.arrowTransform = &arrow.GetRectTransform();
    return menu;
}

Tweezers& BuildTweezers(Transform& parent) {
    const BuildScope scope;
    // A point without size, 80 below the parent's bottom edge. The tips rest on it and the halves
    // extend further down.
    auto& rest = Kit::AddRect(parent, "Tweezers", Kit::At({0.0f, TweezersRestY}, 0.0f, Anchor::Bottom));
    auto& tweezers = rest.Object().AddComponent<Tweezers>();
    // The half that slides under the sticker gets the shaded picture.
    tweezers.front = &AddTweezersHalf(rest, Arts::TweezersBack);
    tweezers.back = &AddTweezersHalf(rest, Arts::TweezersFront);
    return tweezers;
}
