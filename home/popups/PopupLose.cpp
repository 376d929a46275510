/*
 * Plays the losing sound and offers home or restart, both through one exit that may show an
 * interstitial first.
 */
#include "home/popups/PopupLose.h"

#include "play/level/LevelManager.h"
#include "play/screen/CanvasGame.h"
#include "services/ads/AdsManager.h"
#include "shell/GamePref.h"
#include "shell/audio/AudioManager.h"

void PopupLose::Open() {
    AnimatedPopup::Open();
    // On the first level, index 0, there is no way home.
    homeObj->SetActive(GamePref::Ins().LevelIndex > 0);
    AudioManager::Ins()->PlaySound(SoundType::Lose);
}

void PopupLose::OnClickHome() {
    Leave([] { CanvasGame::Ins()->BackHome(); });
}

void PopupLose::OnClickRestart() {
    Leave([] { LevelManager::Ins()->RestartLevel(); });
}

void PopupLose::Leave(Action next) {
    // Closes the popup before the next action; if the popup vanished during the advert, neither
    // happens.
    const Action leave = [self = Ref(this), next = std::move(next)] {
        if (!self) return;
        self->Close();
        next();
    };
    if (!AdsManager::Ins()->IsLoseInterstital()) return leave();
    AdsManager::Ins()->ShowInterstitial(leave);
}
