/*
 * Assembles the coin and ticket counters and the button that is paid for with an advert or a
 * ticket. A counter is one object: its pill carries a display, which holds the amount's label and
 * the icon to pulse, and the counter component that points to that display. The burst has to come
 * last, because it aims at the display's icon and calls back into the counter on arrival.
 */
#include "scenes/kit/CurrencyWidgets.h"

#include "scenes/kit/Bursts.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/PopupFrame.h"
#include "scenes/kit/Surfaces.h"

namespace {

constexpr int CoinsPerBurst = 10;
constexpr float IconSize = 104.0f;
constexpr float IconInset = 22.0f;  // the icon overlaps the pill's left end
constexpr float CounterGap = 56.0f;
constexpr float PulseSeconds = 0.25f;

// Places the pill so that the icon's left edge, not the pill's, stands on the screen margin. Slot
// 0 puts the pill's left edge at 36 + 52 - 22 = 66 and its centre at 181; slot 1 lies 230 + 56 =
// 286 further right, at 467.
Placement CounterPlace(int slot) {
    const float left =
        Style::Margin + IconSize / 2 - IconInset + static_cast<float>(slot) * (Style::CounterSize.x + CounterGap);
    return Kit::At({left + Style::CounterSize.x / 2, Style::TopBarY}, Style::CounterSize, Anchor::TopLeft);
}

template <class Counter>
Counter& AddCounter(Component& parent, std::string name, const Art& icon, const Placement& placement) {
    Image& pill = Kit::ShowArt(Kit::AddRect(parent, std::move(name), placement), Arts::Pill);
    // The text starts at 22 + 52 + 4 = 78, which is 4 units clear of the icon's right edge.
    Label& amount = Kit::AddText(pill, "0", Kit::Stretch(IconInset + IconSize / 2 + 4, 8, 22, 2));
    amount.SetWrap(false);

    auto& display = pill.Object().AddComponent<CurrencyDisplay>();
    display.Amount().amountText = &amount;
    display.Icon().transform =
        &Kit::AddImage(pill, icon, Kit::At({IconInset, 0}, IconSize, Anchor::Left)).GetTransform();
    display.Icon().duration = PulseSeconds;
    // The pulse peaks at 0.35 of its 0.25 s, after about 0.09 s, and ends at 0, where it began.
    display.Icon().curve = {{0, 0}, {0.35f, 1}, {1, 0}};

    auto& counter = pill.Object().AddComponent<Counter>();
    counter.display = &display;
    return counter;
}

UIParticleEffect& AddBurstTo(WalletDisplay& counter, const Art& icon, int count) {
    UIParticleEffect& burst = Kit::AddRewardBurst(counter, icon, count, counter.Display().Icon().transform.Get());
    burst.OnArrival().Bind({&counter, &WalletDisplay::TweenIcon});
    burst.OnArrival().Bind({&counter, &WalletDisplay::PlaySound});
    return burst;
}

}  // namespace

namespace Kit {

Placement CoinCounterPlace() { return CounterPlace(0); }

Placement TicketCounterPlace() { return CounterPlace(1); }

CoinDisplay& AddCoinCounter(Component& parent, const Placement& placement) {
    const BuildScope scope;
    auto& counter = AddCounter<CoinDisplay>(parent, "CoinCounter", Arts::Coin, placement);
    counter.coinParticle = &AddBurstTo(counter, Arts::Coin, CoinsPerBurst);
    return counter;
}

TicketDisplay& AddTicketCounter(Component& parent, const Placement& placement) {
    const BuildScope scope;
    auto& counter = AddCounter<TicketDisplay>(parent, "TicketCounter", Arts::Ticket, placement);
    counter.particleBurst = &AddBurstTo(counter, Arts::Ticket, 1);
    return counter;
}

void AddHomeWallet(const PopupFrame& frame) {
    // As children of the backdrop's group the counters fade in and out with it.
    AddCoinCounter(frame.Backdrop);
    AddTicketCounter(frame.Backdrop);
}

// QuestXP and FreeSpin get the coin here, while Kit::IconOf has icons of their own for them.
const Art& RewardIcon(RewardType type) {
    switch (type) {
        case RewardType::Booster1: return Arts::Hint;
        case RewardType::Ticket: return Arts::Ticket;
        default: return Arts::Coin;
    }
}

WatchAdButton& AddPayButton(Component& parent, std::string name, const std::string& text, const Placement& placement,
                            const PaySource& source, const Art& face, Action beforePaying) {
    const BuildScope scope;
    Button& button = AddButton(parent, std::move(name), face, placement);
    AddCaptionAfterIcon(button, text);
    auto& pay = button.Object().AddComponent<WatchAdButton>();
    pay.buttonName = source.ButtonName;
    pay.placement = source.AdPlacement;
    // Both icons take the same spot, as it depends on the button's height alone, and the caption
    // leaves room for one. The pay component is given both objects.
    pay.adObj = &AddLeadingIcon(button, Arts::Advert).Object();
    pay.ticketObj = &AddLeadingIcon(button, Arts::Ticket).Object();
    // Bound ahead of the payment's own handler; an empty action is not bound at all.
    if (beforePaying) button.OnClick().Bind(std::move(beforePaying));
    button.OnClick().Bind({&pay, &WatchAdButton::OnClick});
    return pay;
}

}  // namespace Kit
