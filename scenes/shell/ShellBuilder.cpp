/*
 * Builds two persistent pieces of the interface under a given root: the popup manager with its
 * layers, and the scene loader with its iris transition. Each layer has its own overlay canvas,
 * whose sorting order comes from Style. The managers receive pointers to the objects made here.
 */
#include "scenes/shell/ShellBuilder.h"

#include "scenes/AddChild.h"
#include "scenes/kit.h"
#include "shell/transitions/IrisAnimation.h"

namespace {

constexpr float IrisOpenSeconds = 0.7f;
// The circle's unscaled size in canvas units; openScale below is a multiple of it.
constexpr float IrisMaskSize = 1000.0f;
// The circle's art has a soft rim, which must clear the screen's corners too.
constexpr float IrisMargin = 1.1f;
constexpr float EmblemSize = 420.0f;

IrisAnimation& AddIris(Transform& root) {
    Canvas& canvas = Kit::AddOverlayCanvas(&root, "TransitionCanvas", Style::SortingOrder::Transition);
    Image& blocker = Kit::AddBlocker(canvas, "Transition");
    Image& opening = Kit::AddImage(blocker, Arts::Circle, Kit::At({}, IrisMaskSize));
    // The circle only lends its shape to the mask and is not drawn itself.
    opening.SetEnabled(false);

    auto& cover = Kit::AddRect(blocker, "Cover").Object().AddComponent<Mask>();
    cover.shape = &opening;
    // Inverted, the mask shows the wallpaper and logo outside the circle, so a growing circle
    // uncovers the screen.
    cover.inverted = true;
    Kit::AddWallpaper(cover, Style::Purple, Style::Pink);
    Kit::AddImage(cover, Arts::Logo, Kit::At({}, EmblemSize));

    auto& iris = blocker.Object().AddComponent<IrisAnimation>();
    iris.closeLength = Style::CoverSeconds;
    iris.openLength = IrisOpenSeconds;
    // The circle must reach the screen's corners, so its diameter is the screen's diagonal, turned
    // from pixels into canvas units, plus the margin. A 1080 by 1920 screen at scale factor 1 has
    // a diagonal of about 2203, which gives a scale of about 2.42; at scale factor 2 it is about
    // 1.21.
    iris.openScale = IrisMargin * Screen::Size().Magnitude() / canvas.ScaleFactor() / IrisMaskSize;
    iris.maskTransform = &opening.GetRectTransform();
    // This switches off the blocker's object too, so an idle transition neither covers the screen
    // nor takes input.
    iris.Object().SetActive(false);
    return iris;
}

}  // namespace

UIManager& AddUIManager(Transform& root, PopupsContainer popups) {
    const BuildScope scope;
    auto& manager = AddChild<UIManager>(root, "UIManager");
    manager.popupsContainer = std::move(popups);
    Canvas& popupCanvas = Kit::AddOverlayCanvas(&root, "PopupCanvas", Style::SortingOrder::Popups);
    manager.popupParent = &Kit::AddRect(popupCanvas, "Popups");
    Canvas& blockerCanvas = Kit::AddOverlayCanvas(&root, "BlockerCanvas", Style::SortingOrder::Blocker);
    manager.inputBlocker = &Kit::AddBlocker(blockerCanvas, "InputBlocker").Object();
    manager.EnableBlocker(false);
    return manager;
}

LoadSceneManager& AddLoadSceneManager(Transform& root) {
    const BuildScope scope;
    auto& manager = AddChild<LoadSceneManager>(root, "LoadSceneManager");
    manager.transition = &AddIris(root);
    return manager;
}
