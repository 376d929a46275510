/*
 * Offers to continue a level for coins or through the paid path, both of which end in Revive,
 * while declining loses the level. Either way the popup starts closing before LevelManager is told
 * the outcome.
 */
#include "home/popups/PopupRevive.h"

#include "core/DeferredCallExtensions.h"
#include "home/popups/ButtonGroups.h"
#include "home/popups/NotEnoughNote.h"
#include "platform/ui.h"
#include "play/level/LevelManager.h"
#include "shell/GamePref.h"
#include "shell/audio/AudioManager.h"

void PopupRevive::Open() {
    AnimatedPopup::Open();
    // The way out starts hidden and fades in after noThanksDelay, 2 seconds by default.
    ButtonGroups::Hide(*noThanksGroup);
    ButtonGroups::FadeInAfter(*noThanksGroup, noThanksDelay);
    notEnoughNote->Hide();
    reviveCostText->SetText(std::to_string(reviveCost));
    layoutGroup->SetEnabled(true);
    // Opened after a frame's layout pass, the group would be off again before the next one.
    Layout::ForceRebuild(layoutGroup->GetRectTransform());
    // The forced rebuild has already placed the children, so the group can be switched off a frame
    // later without losing the layout.
    DeferredCallExtensions::InvokeNextFrame(this, [this] { layoutGroup->SetEnabled(false); });
    AudioManager::Ins()->PlaySound(SoundType::TimeOut);
}

void PopupRevive::OnClickReviveCoin() {
    // The balance is checked before anything is taken: 799 coins against a cost of 800 only play
    // the note.
    if (GamePref::Ins().CoinCount < reviveCost) return notEnoughNote->Play(notEnoughPosYRange);
    GamePref::Ins().RemoveCoin(reviveCost, "ingame_popup_revive", "revive", true);
    Revive();
}

void PopupRevive::OnClickReviveAd() { Revive(); }

void PopupRevive::OnClickClose() {
    Close();
    LevelManager::Ins()->LoseLevel();
}

void PopupRevive::Revive() {
    Close();
    LevelManager::Ins()->ReviveLevel();
}
