/*
 * Picks the buttons, texts and sticker pack on opening, then holds two callbacks until the close
 * animation ends. Each click handler drops the callback of the other choice before it calls Close,
 * which runs what is left.
 */
#include "home/popups/PopupPremium.h"

#include <utility>

#include "core/DeferredCallExtensions.h"
#include "home/effects/Floating.h"
#include "home/popups/ButtonGroups.h"
#include "home/popups/StickersPack.h"
#include "platform/log.h"
#include "platform/text.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "services/AnalyticsManager.h"
#include "shell/GameConf.h"
#include "shell/GamePref.h"
#include "shell/audio/AudioManager.h"

namespace {

constexpr int UnlockCost = 1;

}  // namespace

void PopupPremium::Open() {
    AnimatedPopup::Open();
    floating->Float();
    ShowButtons();

    const int levelIndex = GamePref::Ins().LevelIndex;
    titleDesObj->SetActive(levelIndex == 0);
    desObj->SetActive(levelIndex == 0);
    titleDesObj1->SetActive(levelIndex > 0);

    ShowStickers();
    AudioManager::Ins()->PlaySound(SoundType::Unbox);
}

void PopupPremium::Close() {
    PlayClose([this] {
        // The exchange empties the member before the call, so a callback cannot run again at a
        // later close.
        DeferredCallExtensions::TryInvoke(std::exchange(onSkip, nullptr));
        DeferredCallExtensions::TryInvoke(std::exchange(onGet, nullptr));
    });
}

PopupPremium& PopupPremium::OnGet(Action action) {
    onGet = std::move(action);
    return *this;
}

PopupPremium& PopupPremium::OnSkip(Action action) {
    onSkip = std::move(action);
    return *this;
}

void PopupPremium::OnClickGet(const std::string& claim_type) {
    // Has to be cleared before the close animation ends, or the skip callback would run as well.
    onSkip = nullptr;
    Close();
    GamePref& pref = GamePref::Ins();
    // Tested before UnlockPremium below, so that the event is sent only for a get that finds the
    // premium still locked.
    if (!pref.IsPremiumUnlocked()) {
        AnalyticsManager::Ins()->unlock_premium(Room::Ins()->GetPremiumStickers(), claim_type,
                                                LevelManager::Ins()->PlayDuration(), UnlockCost);
    }
    pref.UnlockPremium();
}

void PopupPremium::OnClickSkip() {
    onGet = nullptr;
    Close();
}

void PopupPremium::ShowButtons() {
    const GamePref& pref = GamePref::Ins();
    // SelectedIndex counts from 0 and TicketLevel from 1: with a TicketLevel of 5, indices 0 to 3
    // are free and index 4 is the first to be paid for.
    const bool isFree = pref.IsPremiumUnlocked() || pref.SelectedIndex < GameConf::Ins().TicketLevel - 1;
    getObj->SetActive(isFree);
    getAdObj->SetActive(!isFree);
    ButtonGroups::Hide(*skipGroup);
    // A free offer has no skip button, and neither has the first level, even when it is paid.
    if (!isFree && !LevelManager::Ins()->IsFirstLevel()) ButtonGroups::FadeInAfter(*skipGroup, skipDelay);
}

void PopupPremium::ShowStickers() {
    const std::vector<SpritePtr> sprites = LevelManager::Ins()->CurrentRoomData()->GetOutlineSprites();
    // Pack i shows i + 2 stickers. When no pack fits the count, this loop leaves them all hidden.
    for (size_t i = 0; i < packs.size(); ++i) packs[i]->Object().SetActive(sprites.size() == i + SmallestPack);
    // The offer still stands without its picture.
    if (sprites.size() < SmallestPack || sprites.size() - SmallestPack >= packs.size()) {
        return Log::Error(Format("No sticker pack shows {0} stickers", sprites.size()));
    }
    // Four sprites choose packs[2]. The check above rejects counts below SmallestPack first,
    // because the unsigned subtraction would wrap around.
    packs[sprites.size() - SmallestPack]->Init(sprites);
}
