/*
 * Builds the popup for a lost connection, with a single OK button. The button holds both its text
 * and a turning mark, and the popup gets a pointer to each so that it can swap them while it
 * waits.
 */
#include "scenes/popups/NoInternetTemplate.h"

#include "home/effects/GlowAnim.h"
#include "scenes/kit.h"

namespace {

// Used for the frame and for the prefab, so the two names cannot drift apart.
constexpr const char* Name = "PopupNoInternet";

SceneObject& AddWaitingMark(Button& button) {
    auto& mark = Kit::AddImage(button, Arts::Restart, Kit::At({0, 6}, 88)).Object().AddComponent<GlowAnim>();
    // Only the rotation is to be seen: fade and scale run from 1 to 1, so their animations change
    // nothing.
    mark.rotationDuration = {1.2f, 1.2f};
    mark.fadeAndScaleDuration = {1, 1};
    mark.fadeValue = {1, 1};
    mark.scaleValue = {1, 1};
    return mark.Object();
}

PopupNoInternet& Build(Transform* parent) {
    const PopupFrame frame =
        Kit::AddPopupFrame(parent, {.Name = Name, .Title = "No Internet", .Size = {Style::PopupWidth, 900}});
    auto& popup = frame.AddPopup<PopupNoInternet>();
    Kit::AddImage(frame.Box, Arts::NoNetwork, Kit::At({0, 170}, 320));
    Kit::AddText(frame.Box, "Please check your connection and try again.", Kit::At({0, -80}, {720, 150}));

    Button& ok = Kit::AddTextButton(frame.Box, "ButtonOk", "OK", Kit::At({0, 160}, Style::ButtonSize, Anchor::Bottom));
    ok.OnClick().Bind({&popup, &PopupNoInternet::OnClickOk});
    popup.okButton = &ok;
    popup.okTextGo = &ok.Object().GetComponentInChildren<Label>()->Object();
    popup.loadingGo = &AddWaitingMark(ok);
    return popup;
}

}  // namespace

Prefab<PopupNoInternet> NoInternetTemplate() { return {Name, Build}; }
