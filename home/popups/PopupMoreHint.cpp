/*
 * Credits the hint as soon as it is paid for, then plays the popup away while a particle carries
 * the icon towards the hint button. The coin and advert paths meet in MoreHint, and OnStop ends
 * the sale by closing the popup and refreshing the button. Open has to come first, since it fills
 * in the camera that MoreHint dereferences.
 */
#include "home/popups/PopupMoreHint.h"

#include "home/popups/HintPoint.h"
#include "home/popups/NotEnoughNote.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "play/screen/ButtonHint.h"
#include "play/screen/CanvasGame.h"
#include "shell/GamePref.h"

namespace {

constexpr const char* EconomyPlacement = "ingame_popup_more_hint";

}  // namespace

void PopupMoreHint::Open() {
    ChimingPopup::Open();
    notEnoughNote->Hide();
    if (!cam) cam = Camera::Main();
    hintCostText->SetText(std::to_string(hintCost));
}

void PopupMoreHint::OnClickClose() { Close(); }

void PopupMoreHint::OnClickUseCoin() {
    // At a cost of 800, a player with 799 coins gets the note and pays nothing, while exactly 800
    // is enough.
    if (GamePref::Ins().CoinCount < hintCost) return notEnoughNote->Play(NotEnoughNote::UsualRise);
    GamePref::Ins().RemoveCoin(hintCost, EconomyPlacement, "booster_hint", true);
    MoreHint("coin");
}

void PopupMoreHint::OnClickUseAd(const std::string& claim_type) { MoreHint(claim_type); }

void PopupMoreHint::MoreHint(const std::string& claim_type) {
    GamePref::Ins().AddHint(1, EconomyPlacement, claim_type);
    // The flight outlasts the animation, whose end would unlock buttons that can no longer be seen.
    closeAnimator->Play([this] { closeAnimator->Interactable(false); });
    iconPiTransform->SetPosition(iconTransform->Position());
    PlaceOverHintButton(*hintPoint, *cam);
    iconPi->Play();
}

void PopupMoreHint::OnStop() {
    // MoreHint has already played the close animation, so it is not played again here.
    CloseImmediately();
    ButtonHint& button = *CanvasGame::Ins()->buttonHint;
    button.PlayFx();
    button.UpdateCount();
}
