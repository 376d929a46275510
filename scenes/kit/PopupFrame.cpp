/*
 * Builds the common skeleton of a popup: a root with the backdrop, the box and the animators
 * beneath it. Backdrop and box have canvas groups of their own to be faded, while the root's group
 * is handed to the animators as their lock. The first pair of animators is made with the frame;
 * further pairs are added later from the groups found on its objects.
 */
#include "scenes/kit/PopupFrame.h"

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"
#include "shell/animator/AnimationSteps.h"

using namespace Dravik::Toolkit;

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float CloseSeconds = 0.25f;
constexpr Vector3 ShrunkScale = Vector3::Uniform(0.7f);
constexpr Vector2 RibbonSize{700.0f, 156.0f};
constexpr float CloseButtonSize = 108.0f;

UIAnimator& AddAnimator(CanvasGroup& lock, std::string name) {
    auto& animator = Kit::AddRect(lock, std::move(name)).Object().AddComponent<UIAnimator>();
    animator.canvasGroup = &lock;
    return animator;
}

struct AnimatorPair {
    UIAnimator& open;
    UIAnimator& close;
};

// The backdrop fades and the box pops; the names start with `prefix`.
AnimatorPair AddOpenAndClose(CanvasGroup& lock, CanvasGroup& backdrop, CanvasGroup& content,
                             const std::string& prefix) {
    // Both groups fade, but only the box is scaled, so the backdrop keeps covering the screen.
    // Opening fades for 0.2 s and scales from 0.7 to 1 for 0.35 s; closing takes 0.25 s for both.
    const std::vector<CanvasGroup*> faded{&backdrop, &content};
    RectTransform& box = content.GetRectTransform();
    UIAnimator& open = AddAnimator(lock, prefix + "OpenAnimator");
    open.Add<FadeCanvasGroups>(faded, 0.0f, 1.0f, FadeSeconds);
    open.Add<ScaleTransform>(box, ShrunkScale, Vector3::One(), Style::PopupOpenSeconds);
    UIAnimator& close = AddAnimator(lock, prefix + "CloseAnimator");
    close.Add<FadeCanvasGroups>(faded, 1.0f, 0.0f, CloseSeconds, Ease::InQuad);
    close.Add<ScaleTransform>(box, Vector3::One(), ShrunkScale, CloseSeconds, Ease::InBack);
    return {open, close};
}

}  // namespace

std::pair<UIAnimator&, UIAnimator&> PopupFrame::AddAnimators(const std::string& prefix, Vector2 boxPosition) const {
    // Both lookups are dereferenced unchecked, so root and box must still have the canvas groups
    // that AddPopupFrame gave them.
    auto& content = *Box.Object().GetComponent<CanvasGroup>();
    const AnimatorPair pair = AddOpenAndClose(*Root.Object().GetComponent<CanvasGroup>(), Backdrop, content, prefix);
    // Start and end are the same and the duration is zero, so this step sets the position rather
    // than moving the box. The close animator leaves the position alone.
    pair.open.Add<MoveAnchorPosition>(Box, boxPosition, boxPosition, 0.0f);
    return {pair.open, pair.close};
}

// The cross's centre is 22 in from the corner both ways, so 32 of its 108 units stick out. Only
// the press feedback is bound; closing the popup is for the caller to bind.
Button& PopupFrame::AddCloseButton() const {
    return Kit::AddIconButton(Box, "ButtonClose", Arts::Close, Kit::At({-22, -22}, CloseButtonSize, Anchor::TopRight),
                              Arts::ButtonRed);
}

PopupFrame Kit::AddPopupFrame(Transform* parent, const PopupLayout& layout) {
    RectTransform& root = AddRect(parent, layout.Name);
    auto& lock = root.Object().AddComponent<CanvasGroup>();
    auto& backdrop = AddBlocker(root, "Backdrop", Style::Backdrop).Object().AddComponent<CanvasGroup>();

    CanvasGroup& content = AddGroup(root, "Box", At(layout.Position, layout.Size));
    RectTransform& box = content.GetRectTransform();
    // The panel is drawn by the box object itself, so it fades and scales together with the
    // content.
    if (layout.HasPanel) ShowArt(box, Arts::Panel);
    // Null when the layout has no title, so check it before changing the text. The ribbon's centre
    // is 20 below the box's top edge, which leaves 58 of its 156 units above.
    Label* title =
        layout.Title.empty() ? nullptr : &AddRibbon(box, layout.Title, At({0, -20}, RibbonSize, Anchor::Top));

    const AnimatorPair pair = AddOpenAndClose(lock, backdrop, content, "");
    return {root, backdrop, box, title, pair.open, pair.close};
}
