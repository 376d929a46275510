/*
 * Reads the state of the game off its scene objects and picks the button to press next. NextButton
 * tries three searches in turn: the login calendar's close button, the buttons that lead on, and,
 * after enough idle time, those that decline. A button is offered only if a press at its
 * PressPoint would reach it, so whoever presses must use that same point.
 */
#include "app/autoplay/GameFlow.h"

#include <algorithm>
#include <span>

#include "home/CanvasHome.h"
#include "home/features/daily_login/DailyLoginPref.h"
#include "home/features/daily_login/PopupDailyLogin.h"
#include "home/map/LevelTree.h"
#include "platform/ads.h"
#include "platform/ui.h"
#include "shell/popups/UIManager.h"
#include "shell/transitions/LoadSceneManager.h"

namespace {

// By object name. The premium and drop-box offers are the automatic player's to take.
constexpr std::string_view ButtonsLeadingOn[] = {
    "ButtonCapture",        "ButtonClaim",    "ButtonContinue", "ButtonPlay",
    "ButtonDownloadLevels", "ButtonDownload", "ButtonCollect",  "ButtonOk"};
constexpr std::string_view ButtonsDeclining[] = {"ButtonSkip", "ButtonClose"};
constexpr float SecondsBeforeDeclining = 15.0f;

bool IsCovered() { return LoadSceneManager::Ins()->Transition()->Object().ActiveSelf(); }

bool IsHomeShown() { return CanvasHome::Ins() && CanvasHome::Ins()->IsActive(); }

// The level map's sticking sequence has the home interface out of the way until it ends.
bool IsMapSettled() { return !LevelTree::Ins() || !LevelTree::Ins()->IsInSequence(); }

// Only the front hit counts: if its click handler is another object, or there is none, the button
// is covered and passed over. A hit on a part of the button still counts when the handler found
// for it is the button.
bool IsWithinReach(const Button& button) {
    const Vector2 point = GameFlow::PressPoint(button);
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    if (!button.IsInteractable() || !screen.Contains(point)) return false;
    const auto hits = EventSystem::RaycastAll(point);
    return !hits.empty() && EventSystem::FindHandler(*hits.front().Object, PointerEventKind::Click) == &button.Object();
}

// The order of the objects decides which button is found first, not the order of the names.
const Button* FindWithinReach(const SceneObject& under, std::span<const std::string_view> names) {
    for (const Button* button : under.GetComponentsInChildren<Button>()) {
        if (std::ranges::count(names, button->Object().Name()) > 0 && IsWithinReach(*button)) return button;
    }
    return nullptr;
}

const Button* FindWithinReach(std::span<const std::string_view> names) {
    for (const Transform* root : SceneObject::Roots()) {
        if (const Button* button = FindWithinReach(root->Object(), names)) return button;
    }
    return nullptr;
}

// A player takes the login calendar's free share and closes it.
const Button* CloseOfCollectedLogin() {
    using namespace HomeFeatures::DailyLogin;
    const auto* popup = UIManager::Ins()->PopupParent().Object().GetComponentInChildren<PopupDailyLogin>();
    // Until today's share is collected this finds nothing, which leaves the popup to the general
    // searches.
    if (!popup || DailyLoginPref::Ins().TodayCollectState == 0) return nullptr;
    constexpr std::string_view close[] = {"ButtonClose"};
    return FindWithinReach(popup->Object(), close);
}

}  // namespace

std::string GameFlow::Whereabouts() {
    if (TestAdverts::IsOnScreen()) return "an advert";
    const auto popups = UIManager::Ins()->PopupParent().Object().GetComponentsInChildren<Popup>();
    // Of several open popups, the last one found gives the name.
    if (!popups.empty()) return TypeName(typeid(*popups.back()));
    if (LoadSceneManager::Ins()->CurrentSceneId() == SceneId::Load) return "the loading screen";
    if (IsCovered()) return "the screen transition";
    return IsHomeShown() ? "the home screen" : "the in-game screen";
}

bool GameFlow::IsAtHome() { return IsHomeShown() && !IsCovered() && IsMapSettled(); }

const Button* GameFlow::NextButton(float idleSeconds) {
    // No press is made while the map's sequence runs at home.
    if (IsHomeShown() && !IsMapSettled()) return nullptr;
    // Goes first because "ButtonClose" is otherwise among the declining names, which would hold
    // the calendar open for 15 idle seconds.
    if (const Button* button = CloseOfCollectedLogin()) return button;
    if (const Button* button = FindWithinReach(ButtonsLeadingOn)) return button;
    // At 14.9 idle seconds nothing is declined; from 15.0 on it may be.
    return idleSeconds < SecondsBeforeDeclining ? nullptr : FindWithinReach(ButtonsDeclining);
}

Vector2 GameFlow::PressPoint(const Button& button) {
    return RectTransformUtility::ScreenRect(button.GetRectTransform()).Center();
}
