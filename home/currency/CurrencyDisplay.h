#pragma once

#include "platform/tween.h"
#include "platform/ui.h"

// The two moving parts of a counter.
class CurrencyDisplay final : public Component {
public:
    // A number that counts up or down to each new value.
    class CurrencyAmount {
    public:
        // Set by the scene builder.
        float duration = 1.0f;
        Ref<Label> amountText;

        // Shows the amount at once and counts from there next time.
        void Init(int amount);
        void SetText(int amount);
        void Tween(int currentAmount);

    private:
        int previousAmount = 0;
    };

    // An icon that pulses.
    class CurrencyIcon {
    public:
        // Set by the scene builder.
        float duration = 1.0f;
        float scale = 1.2f;
        Ref<Transform> transform;
        AnimationCurve curve;
        Event<> onTween;

        void Tween();

    private:
        ::Tween tween;
    };

    CurrencyAmount& Amount() { return amount; }
    CurrencyIcon& Icon() { return icon; }

private:
    CurrencyAmount amount;
    CurrencyIcon icon;
};
