#pragma once

#include <string>
#include <utility>

#include "platform/ui.h"
#include "scenes/kit/Placement.h"
#include "scenes/kit/Style.h"
#include "shell/animator/UIAnimator.h"

struct PopupLayout {
    std::string Name;
    std::string Title;  // on a ribbon across the box's top edge; none when empty
    Vector2 Size{Style::PopupWidth, 960.0f};
    Vector2 Position;
    bool HasPanel = true;  // without one the content stands on the dimmed screen
};

// What every popup is built on. The animators fade the backdrop and pop the box, and lock the popup while they play.
struct PopupFrame {
    RectTransform& Root;    // covers the screen; what is added here neither fades nor scales
    CanvasGroup& Backdrop;  // dims the screen and swallows presses
    RectTransform& Box;     // holds the content
    Label* Title;
    Dravik::Toolkit::UIAnimator& OpenAnimator;
    Dravik::Toolkit::UIAnimator& CloseAnimator;

    // Puts the popup's component on the root and hands it the animators.
    template <class T>
    T& AddPopup() const {
        T& popup = Root.Object().AddComponent<T>();
        popup.openAnimator = &OpenAnimator;
        popup.closeAnimator = &CloseAnimator;
        return popup;
    }

    // Another open and close animation of the same kind, which also set the box at `boxPosition` as it opens.
    std::pair<Dravik::Toolkit::UIAnimator&, Dravik::Toolkit::UIAnimator&> AddAnimators(const std::string& prefix,
                                                                                       Vector2 boxPosition) const;
    // A red cross named "ButtonClose" on the box's top right corner.
    Button& AddCloseButton() const;
};

namespace Kit {

PopupFrame AddPopupFrame(Transform* parent, const PopupLayout& layout);

}  // namespace Kit
