/*
 * Builds the overlay that presents won rewards and sends them to their places on the home screen.
 * AddRewardShow creates the show with its background and circle arranger, then files a visual and
 * a destination under the same RewardType index for each kind of reward it handles. Coins are a
 * particle burst, the rest single flying icons; visuals and background start switched off. Event
 * bindings hold pointers to the coin and ticket counters, which must therefore outlive the show.
 */
#include "scenes/home/RewardShowBuilder.h"

#include "home/rewards/BackgroundAnimation1.h"
#include "home/rewards/Circle.h"
#include "home/rewards/FlyingIcon.h"
#include "home/rewards/ParticleBurstPlayer.h"
#include "home/rewards/RewardAnimator.h"
#include "home/rewards/RewardType.h"
#include "scenes/kit.h"

using namespace Dravik::Toolkit;

namespace {

constexpr int CoinsPerBurst = 12;
constexpr float VisualSize = 280.0f;
constexpr float IconSize = 200.0f;
constexpr float AmountY = -128.0f;
constexpr Vector2 AmountSize{320.0f, 90.0f};
constexpr Vector2 CircleCentre{0.0f, 80.0f};
constexpr float ShineSize = 900.0f;
constexpr float TapHintBelow = 360.0f;  // the circle's centre: below the prizes, above the level plate on a 9:16 screen
constexpr float PopSeconds = 0.4f;
constexpr float FlightSeconds = 0.6f;

// An empty rectangle with the visual on it, shut until the show lays it out.
template <class Visual>
Visual& AddVisual(Component& parent, std::string name, const char* format) {
    auto& visual = Kit::AddRect(parent, std::move(name), Kit::At({}, VisualSize)).Object().AddComponent<Visual>();
    // The format frames the amount: with "x{0}", 5 reads x5.
    visual.formatter = std::make_shared<AmountFormatter>(format);
    return visual;
}

Label& AddAmount(Component& parent) {
    // Centred 128 below the middle and 90 high, the amount runs from -83 to -173 and so overlaps
    // the foot of a 200 high icon, which ends at -100.
    Label& amount = Kit::AddOutlinedText(parent, "", Kit::At({0, AmountY}, AmountSize), Style::FontSize::Title);
    amount.SetWrap(false);
    return amount;
}

RewardAnimation& AddCoins(Component& parent, CoinDisplay& counter) {
    auto& coins = AddVisual<ParticleBurstPlayer>(parent, "Coin", "{0}");
    Image& icon = Kit::AddImage(coins, Arts::Coin, Kit::At({}, IconSize));
    coins.iconTransform = &icon.GetRectTransform();
    // Under the icon, so that it shrinks away with it.
    coins.amountText = &AddAmount(icon);
    // No target yet: the destination goes to the show in AddRewardShow.
    UIParticleEffect& burst = Kit::AddRewardBurst(coins, Arts::Coin, CoinsPerBurst, nullptr);
    burst.OnFirstArrival().Bind({&coins, &ParticleBurstPlayer::OnFirstParticleFinish});
    burst.OnStop().Bind({&coins, &ParticleBurstPlayer::OnLastParticleFinish});
    // The counter reacts on the general arrival event, while the first arrival and the stop above
    // drive the visual's own progress.
    burst.OnArrival().Bind({&counter, &WalletDisplay::TweenIcon});
    burst.OnArrival().Bind({&counter, &WalletDisplay::PlaySound});
    coins.particleBurst = &burst;
    return coins;
}

FlyingIcon& AddFlyingIcon(Component& parent, std::string name, const Art& art, const char* format) {
    auto& flying = AddVisual<FlyingIcon>(parent, std::move(name), format);
    // Unlike with the coins, the amount is the icon's sibling, so moving or shrinking the icon
    // leaves it alone. Added first, it is drawn under the icon.
    flying.amountText = &AddAmount(flying);
    flying.iconTransform = &Kit::AddImage(flying, art, Kit::At({}, IconSize)).GetRectTransform();
    flying.duration = FlightSeconds;
    return flying;
}

FlyingIcon& AddTickets(Component& parent, TicketDisplay& counter) {
    FlyingIcon& tickets = AddFlyingIcon(parent, "Ticket", Arts::Ticket, "x{0}");
    tickets.onFinish.Add({&counter, &WalletDisplay::TweenIcon});
    tickets.onFinish.Add({&counter, &WalletDisplay::PlaySound});
    return tickets;
}

BackgroundAnimation1& AddBackground(RewardAnimator& show) {
    CanvasGroup& group = Kit::AddGroup(show, "Background");
    // Goes in first to lie under the shine and the text, and its button takes taps across the
    // whole blocker.
    Image& dim = Kit::AddBlocker(group, "Dim", Style::Backdrop);
    auto& tap = dim.Object().AddComponent<Button>();
    tap.OnClick().Bind({&show, &RewardAnimator::OnClick});
    Kit::AddShine(group, Kit::At(CircleCentre, ShineSize));
    // The hint's height works out as 80 - 360 = -280.
    Kit::AddOutlinedText(group, "Tap to collect", Kit::At({0, CircleCentre.y - TapHintBelow}, {700, 90}),
                         Style::FontSize::Body);
    auto& background = group.Object().AddComponent<BackgroundAnimation1>();
    background.canvasGroup = &group;
    group.Object().SetActive(false);
    return background;
}

std::unique_ptr<Circle> MakeCircle() {
    auto circle = std::make_unique<Circle>();
    circle->duration = PopSeconds;
    circle->center = CircleCentre;
    circle->radiuses = {0, 190, 240, 270, 310};
    return circle;
}

}  // namespace

RewardAnimator& AddRewardShow(RectTransform& screen, const RewardDestinations& destinations) {
    const BuildScope scope;
    auto& show = Kit::AddRect(screen, "RewardAnimator").Object().AddComponent<RewardAnimator>();
    show.isAutoTrigger = true;
    show.backgroundAnimation = &AddBackground(show);
    show.rewardArranger = MakeCircle();

    RectTransform& visuals = Kit::AddRect(show, "Rewards");
    auto& slots = show.rewardAnimations;
    // Sized by FreeSpin's value, so that it can serve as an index; a type with a higher value
    // would fall outside. Indexes that put does not fill stay null.
    slots.resize(static_cast<size_t>(RewardType::FreeSpin) + 1);
    const auto put = [&](RewardType type, RewardAnimation& visual, Transform& destination) {
        slots[static_cast<size_t>(type)] = &visual;
        show.SetDestination(static_cast<int>(type), destination);
        visual.Object().SetActive(false);
    };
    CoinDisplay& coins = destinations.Coins;
    // The coins head for the icon inside the counter, not for the counter's own rect.
    put(RewardType::Coin, AddCoins(visuals, coins), *coins.Display().Icon().transform);
    TicketDisplay& tickets = destinations.Tickets;
    put(RewardType::Ticket, AddTickets(visuals, tickets), *tickets.Display().Icon().transform);
    put(RewardType::Booster1, AddFlyingIcon(visuals, "Hint", Arts::Hint, "x{0}"), destinations.Hints);
    put(RewardType::QuestXP, AddFlyingIcon(visuals, "QuestXP", Arts::Experience, "{0}"), destinations.Experience);
    put(RewardType::FreeSpin, AddFlyingIcon(visuals, "FreeSpin", Arts::LuckySpin, "x{0}"), destinations.Spins);
    return show;
}
