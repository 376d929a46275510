/*
 * Shows an amount that rises, fades and returns to its pool. Init sets the text, Float starts the
 * rise now or after a delay, and Destroy stops everything before recycling.
 */
#include "home/rewards/FloatingReward.h"

#include "core/DeferredCallExtensions.h"
#include "core/utils/GraphicExtensions.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/tween.h"

namespace {

constexpr float RiseHeight = 100.0f;

}  // namespace

void FloatingReward::Init(const RewardConfig& rewardConfig, float size) {
    amountText->SetText(Format(FormatFor(rewardConfig.Type), rewardConfig.Amount));
    amountText->SetFontSize(size);
    // A reused text was faded out at the end of its last run.
    GraphicExtensions::SetAlpha(*amountText, 1);
}

void FloatingReward::Float(float delay) {
    if (delay <= 0) return Rise();
    GraphicExtensions::SetAlpha(*amountText, 0);
    DeferredCallExtensions::Invoke(this, delay, [this] { Rise(); });
}

void FloatingReward::Rise() {
    GraphicExtensions::SetAlpha(*amountText, 1);
    RectTransform& rect = GetRectTransform();
    // The target is relative to the current position, so the text must be placed before Float is
    // called.
    Tweens::AnchorPosY(rect, rect.AnchoredPosition().y + RiseHeight, duration).OnComplete([this] { Destroy(); });
    const float half = duration * 0.5f;
    // With a duration of 1, the fade starts at 0.5 seconds and lasts 0.5, ending along with the
    // rise.
    DeferredCallExtensions::Invoke(this, half, [this, half] { Tweens::Fade(*amountText, 0, half); });
}

void FloatingReward::Destroy() {
    // Whatever still ran on this object would otherwise act on its next use from the pool.
    StopAllRoutines();
    Tweens::Kill(GetTransform());
    Tweens::Kill(*amountText);
    Recycle();
}

std::string FloatingReward::FormatFor(RewardType type) const {
    switch (type) {
        case RewardType::Coin: return coinFormat;
        case RewardType::Booster1: return hintFormat;
        case RewardType::Ticket: return ticketFormat;
        case RewardType::QuestXP: return xpFormat;
        case RewardType::FreeSpin: return spinFormat;
        // An unsupported type is logged and gets an empty format rather than stopping the game.
        default: Log::Error("Type not supported"); return "";
    }
}
