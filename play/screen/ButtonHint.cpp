/*
 * Runs the hint button: its count, its tutorial, its dimming while a sticker is dragged, and the
 * spending of a hint. A click asks the Room for the next sticker, then hands that same sticker to
 * the tray. The tutorial starts from the Room, outlasts drags, and ends with a click or the next
 * Init.
 */
#include "play/screen/ButtonHint.h"

#include "core/EventManager.h"
#include "core/utils/TransformExtensions.h"
#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/popups/PopupMoreHint.h"
#include "platform/particles.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "play/room/Room.h"
#include "play/tray/StickerMenu.h"
#include "shell/GamePref.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/UIManager.h"

using HomeFeatures::DailyQuest::DailyQuestManager;
using HomeFeatures::DailyQuest::QuestType;

namespace {

constexpr float RestX = -86;
constexpr float TweenSeconds = 0.5f;
constexpr float DimmedAlpha = 0.5f;

}  // namespace

void ButtonHint::OnEnable() {
    EventManager::Ins().Register(EventId::ChangeHintCount, {this, &ButtonHint::OnChangeHintCount});
}

void ButtonHint::OnDisable() {
    EventManager::Ins().Unregister(EventId::ChangeHintCount, {this, &ButtonHint::OnChangeHintCount});
}

void ButtonHint::Init() {
    TransformExtensions::SetAnchorPosX(GetRectTransform(), RestX);
    // While the hint tutorial is still to come the button stays hidden; StartHintTutorial brings
    // it in.
    Object().SetActive(!GamePref::Ins().IsHintTut);
    // A tutorial that the last level left unanswered ends with that level.
    isHintTutoring = false;
    clickHandTransform->Object().SetActive(false);
    freeObj->SetActive(false);
    UpdateCount();
}

void ButtonHint::UpdateCount() {
    const int count = GamePref::Ins().HintCount;
    // Exactly one of the two marks is on: the number, or the offer of more at zero.
    countObj->SetActive(count > 0);
    moreObj->SetActive(count <= 0);
    countText->SetText(std::to_string(count));
}

void ButtonHint::PlayFx() {
    AudioManager::Ins()->PlaySound(SoundType::Claim);
    if (fx) fx->Play();
}

void ButtonHint::StartHintTutorial() {
    isHintTutoring = true;
    freeObj->SetActive(true);
    // The free mark stands in for both others until EndHintTutorial calls UpdateCount.
    countObj->SetActive(false);
    moreObj->SetActive(false);
    clickHandTransform->Object().SetActive(true);
    Object().SetActive(true);
    // Starts from nothing, so that the tween makes the button pop up.
    GetTransform().SetLocalScale({});
    Tweens::Scale(GetTransform(), 1, TweenSeconds).SetEase(Ease::OutBack);
}

void ButtonHint::EndHintTutorial() {
    isHintTutoring = false;
    HideHand();
    freeObj->SetActive(false);
    UpdateCount();
}

void ButtonHint::HideHand() {
    Tweens::Scale(*clickHandTransform, 0, TweenSeconds).OnComplete([hand = clickHandTransform] {
        hand->Object().SetActive(false);
        // Full size is put back once the hand is out of sight, since StartHintTutorial only
        // switches it on.
        hand->SetLocalScale(Vector3::Uniform(1));
    });
}

void ButtonHint::OnStartDrag() {
    if (!Object().ActiveSelf()) return;
    // Only the hand goes; the tutorial itself still waits for the click.
    if (isHintTutoring) HideHand();
    // A fade-in left from the last drag would otherwise run on and make the button clickable
    // during this one.
    Tweens::Kill(*canvasGroup);
    Tweens::Fade(*canvasGroup, DimmedAlpha, TweenSeconds);
    canvasGroup->SetInteractable(false);
}

void ButtonHint::OnEndDrag() {
    if (!Object().ActiveSelf()) return;
    Tweens::Kill(*canvasGroup);
    // Clicks are taken again only when the button is fully visible.
    Tweens::Fade(*canvasGroup, 1, TweenSeconds).OnComplete([group = canvasGroup] { group->SetInteractable(true); });
}

void ButtonHint::OnClick() {
    // Comes before the count check, so the tutorial also ends when the click only opens the popup.
    if (isHintTutoring) EndHintTutorial();
    if (GamePref::Ins().HintCount <= 0) {
        UIManager::Ins()->Open<PopupMoreHint>();
        return;
    }
    // Must come before Hint, which takes the first one off the chain.
    Room::Ins()->StartHintCount();
    const Sticker* sticker = Room::Ins()->Hint();
    // With no sticker left to show, no hint is spent and no quest advances.
    if (!sticker) return;

    AudioManager::Ins()->PlaySound(SoundType::BoosterHint);
    GamePref::Ins().RemoveHint(1, "ingame");
    UpdateCount();
    StickerMenu::Ins()->Hint(sticker);
    DailyQuestManager::Ins()->DoQuest(QuestType::Booster, 1);
}
