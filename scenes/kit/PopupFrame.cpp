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

}  // namespace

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
    if (layout.HasPanel) ShowArt(box, Arts::Panel);
    Label* title =
        layout.Title.empty() ? nullptr : &AddRibbon(box, layout.Title, At({0, -20}, RibbonSize, Anchor::Top));

    const std::vector<CanvasGroup*> faded{&backdrop, &content};
    UIAnimator& open = AddAnimator(lock, "OpenAnimator");
    open.Add<FadeCanvasGroups>(faded, 0.0f, 1.0f, FadeSeconds);
    open.Add<ScaleTransform>(box, ShrunkScale, Vector3::One(), Style::PopupOpenSeconds);
    UIAnimator& close = AddAnimator(lock, "CloseAnimator");
    close.Add<FadeCanvasGroups>(faded, 1.0f, 0.0f, CloseSeconds, Ease::InQuad);
    close.Add<ScaleTransform>(box, Vector3::One(), ShrunkScale, CloseSeconds, Ease::InBack);
    return {root, backdrop, box, title, open, close};
}
