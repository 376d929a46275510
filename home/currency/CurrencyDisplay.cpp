/*
 * Animates a counter's number and icon. The number remembers the last amount it was given and
 * counts from there, while the icon keeps one pulse and replays it.
 */
#include "home/currency/CurrencyDisplay.h"

void CurrencyDisplay::CurrencyAmount::Init(int amount) {
    // A count left running while the counter was hidden would end on an older value.
    Tweens::Kill(*amountText);
    previousAmount = amount;
    SetText(amount);
}

void CurrencyDisplay::CurrencyAmount::SetText(int amount) { amountText->SetText(std::to_string(amount)); }

void CurrencyDisplay::CurrencyAmount::Tween(int currentAmount) {
    Tweens::Int(amountText.Get(), previousAmount, currentAmount, duration,
                [label = amountText](int amount) { label->SetText(std::to_string(amount)); });
    // Set at once, not when the count ends: after 100 to 150, a quick change to 170 counts from
    // 150.
    previousAmount = currentAmount;
}

void CurrencyDisplay::CurrencyIcon::Tween() {
    if (!transform) return;
    if (tween.IsActive()) {
        // Replaying keeps the first pulse's target. A new tween started in mid-pulse would
        // multiply an already enlarged scale.
        tween.Restart();
    } else {
        tween = Tweens::Scale(*transform, transform->LocalScale() * scale, duration).SetEase(curve).SetAutoKill(false);
    }
    onTween.Invoke();
}
