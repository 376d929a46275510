/*
 * Changes the player's balances and premium unlocks. Each credit is clamped and saved at once,
 * then reported and announced on the event bus if asked. Removals do not save: they reach the
 * store with the next save. The record's reader and writer are also instantiated here.
 */
#include "shell/GamePref.h"

#include <algorithm>
#include <limits>

#include "core/EventManager.h"
#include "services/AnalyticsManager.h"
#include "shell/PrefsSaver.h"

template class PrefBase<GamePref>;

namespace {

constexpr const char* HintBoosterName = "hint";

// The balance is lowered before the addition, so the sum cannot overflow. With 5 left below the
// int's maximum and a count of 10, min picks the maximum minus 10, and adding 10 lands exactly on
// the maximum.
void Credit(int& balance, int count) {
    if (count >= 0) balance = std::min(balance, std::numeric_limits<int>::max() - count) + count;
}

// All or nothing: taking 80 from 50 leaves 50, so a balance never goes below zero here.
void Debit(int& balance, int count) {
    if (count >= 0 && count <= balance) balance -= count;
}

void RaiseIf(bool isTriggerEvent, EventId event) {
    if (isTriggerEvent) EventManager::Ins().Raise(event);
}

}  // namespace

void GamePref::AddCoin(int count, const std::string& placement, const std::string& claim_type, bool isTriggerEvent) {
    Credit(CoinCount, count);
    // Saved after the credit, so the new balance is in it, and before the event, so what the
    // listeners change is not.
    PrefsSaver::SaveEarnings();
    if (!placement.empty()) AnalyticsManager::Ins()->coins_earn(placement, claim_type, count);
    RaiseIf(isTriggerEvent, EventId::ChangeCoinCount);
}

void GamePref::RemoveCoin(int count, const std::string& placement, const std::string& spend_type, bool isTriggerEvent) {
    Debit(CoinCount, count);
    // Adds the requested count, not what Debit really took.
    CheckPointEndData.CoinSpend += count;
    AnalyticsManager::Ins()->coins_spend(placement, spend_type, count);
    RaiseIf(isTriggerEvent, EventId::ChangeCoinCount);
}

void GamePref::AddTicket(int count, const std::string& /*place*/, bool isTriggerEvent) {
    Credit(TicketCount, count);
    PrefsSaver::SaveEarnings();
    RaiseIf(isTriggerEvent, EventId::ChangeTicketCount);
}

void GamePref::RemoveTicket(int count, const std::string& /*place*/, bool isTriggerEvent) {
    Debit(TicketCount, count);
    RaiseIf(isTriggerEvent, EventId::ChangeTicketCount);
}

void GamePref::AddHint(int count, const std::string& placement, const std::string& claim_type, bool isTriggerEvent) {
    Credit(HintCount, count);
    PrefsSaver::SaveEarnings();
    if (!placement.empty()) AnalyticsManager::Ins()->booster_earn(placement, HintBoosterName, claim_type, count);
    RaiseIf(isTriggerEvent, EventId::ChangeHintCount);
}

void GamePref::RemoveHint(int count, const std::string& placement, bool isTriggerEvent) {
    Debit(HintCount, count);
    CheckPointEndData.BoosterSpend += count;
    AnalyticsManager::Ins()->booster_spend(placement, HintBoosterName, count);
    RaiseIf(isTriggerEvent, EventId::ChangeHintCount);
}

void GamePref::UnlockPremium(int index) {
    // The check keeps each index in the list once, however often a level is unlocked.
    if (!IsPremiumUnlocked(index)) PremiumUnlocked.push_back(index);
}

bool GamePref::IsPremiumUnlocked(int index) const {
    return std::ranges::find(PremiumUnlocked, index) != PremiumUnlocked.end();
}
