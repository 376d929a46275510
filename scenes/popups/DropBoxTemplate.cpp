/*
 * Builds the surprise box popup: an animated gift, an offer to open or skip it, the two reward
 * cards and the flights that carry the rewards away. The offer and the "Got it" button are
 * separate canvas groups, so the popup can replace one with the other. The background comes first
 * because it moves the box under a group of its own. Coins and hint report back through handlers
 * bound in AddFlights.
 */
#include "scenes/popups/DropBoxTemplate.h"

#include "home/effects/SkeletalEventHandlers.h"
#include "home/rewards/RewardConfig.h"
#include "platform/animation.h"
#include "scenes/popups/OfferParts.h"

namespace {

constexpr float GiftScale = 2;
constexpr Vector2 GiftFoot{0, -250};
constexpr Vector2 RewardsPosition{0, 200};
constexpr Vector2 CoinOffset{-130, 0};
constexpr Vector2 HintOffset{130, 0};
constexpr Vector2 LidPosition{0, 60};
constexpr float RewardShineSize = 340;
constexpr const char* LidOffEvent = "lid_off";

// The dimming and the box fade away together while the counters stay for the rewards to land on.
CanvasGroup& AddBackground(const PopupFrame& frame) {
    // The counters hang from the backdrop itself, so it cannot be faded without them. Its own
    // colour is cleared, and a child takes over the dimming.
    frame.Backdrop.Object().GetComponent<Image>()->SetColor(Style::Clear);
    Image& dimming = Kit::AddColor(frame.Backdrop, "Background", Style::Backdrop);
    // Passing false keeps the box's local placement under its new parent. StartFrom later reads
    // its anchored position to find where the coins start.
    frame.Box.SetParent(&dimming.GetTransform(), false);
    return dimming.Object().AddComponent<CanvasGroup>();
}

void AddGift(const PopupFrame& frame, PopupDropBox& popup) {
    Kit::AddShine(frame.Box, Kit::At({0, 40}, 900));
    // A point without a size: the skeleton is drawn around it, so the gift stands here and its
    // scale grows from its foot.
    RectTransform& gift = Kit::AddRect(frame.Box, "Gift", Kit::At(GiftFoot, 0.0f));
    gift.SetLocalScale(Vector3::Uniform(GiftScale));
    popup.boxGraphic = &gift.Object().AddComponent<SkeletalGraphic>();
    popup.boxGraphic->SetData(SkeletonData::Load("ui/gift.json"));
    // Sparkles burst out as the lid comes off.
    auto& events = gift.Object().AddComponent<SkeletalGraphicEventHandlers>();
    events.animationGraphic = popup.boxGraphic;
    // The reference points into the list of configs, so the handler is bound before anything else
    // is added, which could move the entries.
    SkeletonEventConfig& lidOff = events.eventConfigs.emplace_back(SkeletonEventConfig{LidOffEvent, {}});
    lidOff.OnEvent.Bind({&Kit::AddSparkleBurst(frame.Box, LidPosition), &PlayParticleBurst::Play});
    // These names, like the event's, have to match those in ui/gift.json. They are plain strings,
    // so the compiler does not notice a mismatch.
    popup.appearAnimName = "appear";
    popup.idleCloseAnimName = "idle_close";
    popup.openAnimName = "open";
    popup.idleOpenAnimName = "idle_open";
}

// Positions count from the middle of the rewards' rectangle. Cards 220 wide at -130 and 130 cover
// -240 to -20 and 20 to 240, which fills its width of 480 with a gap of 40. The shine is added
// before its card and lies behind it.
void AddReward(RectTransform& rewards, const Art& icon, const RewardConfig& reward, Vector2 position) {
    Kit::AddShine(rewards, Kit::At(position, RewardShineSize));
    Image& card = Kit::AddImage(rewards, Arts::Card, Kit::At(position, {220, 260}));
    Kit::AddImage(card, icon, Kit::At({0, 36}, 140));
    Kit::AddText(card, reward.GetAmountString(), Kit::Row(62, 64, Anchor::Bottom), Style::FontSize::Button);
}

void AddButtons(const PopupFrame& frame, PopupDropBox& popup) {
    // Open and "Got it" use the same place, so their groups must not take presses at the same
    // time.
    const Placement place = Kit::At({0, 130}, Style::WideButtonSize, Anchor::Bottom);
    popup.skipOpenGroup = &Kit::AddGroup(frame.Box, "Offer");
    Kit::AddText(*popup.skipOpenGroup, "Coins and a hint are inside!", Kit::Row(-325, 70), Style::FontSize::Body,
                 Style::Cream);
    Kit::AddPayButton(*popup.skipOpenGroup, "ButtonOpen", "Open", place, {"drop_box", "ingame_drop_box"})
        .onClick.Add({&popup, &PopupDropBox::OnClickOpen});
    Kit::AddLinkButton(*popup.skipOpenGroup, "ButtonSkip", "Skip", Kit::At({0, -40}, {440, 110}, Anchor::Bottom))
        .OnClick()
        .Bind({&popup, &PopupDropBox::OnClickSkip});

    Button& gotIt = Kit::AddTextButton(frame.Box, "ButtonGotIt", "Got it", place);
    gotIt.OnClick().Bind({&popup, &PopupDropBox::OnClickGotIt});
    popup.gotItGroup = &gotIt.Object().AddComponent<CanvasGroup>();
}

void AddFlights(const PopupFrame& frame, PopupDropBox& popup) {
    UIParticleEffect& coins = OfferParts::AddWallet(frame).Coins.CoinParticle();
    // The sum turns the card's place within the rewards into one within the box: (0, 200) + (-130,
    // 0) = (-130, 200). StartFrom returns the burst it was given, so the handlers bound below
    // belong to the same effect.
    popup.coinParitcle = &OfferParts::StartFrom(coins, frame, RewardsPosition + CoinOffset);
    coins.OnFirstArrival().Bind({&popup, &PopupDropBox::OnFirstCoinFinish});
    coins.OnStop().Bind({&popup, &PopupDropBox::OnCoinStop});

    // The point is created first because the burst is given its address as the target.
    popup.hintPoint = &Kit::AddRect(frame.Root, "HintPoint", Kit::At({}, 0.0f));
    popup.hintParticle = &Kit::AddRewardBurst(frame.Root, Arts::Hint, 1, popup.hintPoint, RewardsPosition + HintOffset);
    popup.hintParticle->OnFirstArrival().Bind({&popup, &PopupDropBox::OnHintFinish});
}

PopupDropBox& Build(Transform* parent) {
    // The frame has no panel, so the gift and the rewards stand directly on the dimmed background.
    const PopupFrame frame = Kit::AddPopupFrame(
        parent,
        {.Name = "PopupDropBox", .Title = "Surprise Box!", .Size = {Style::PopupWidth, 1200}, .HasPanel = false});
    auto& popup = frame.AddPopup<PopupDropBox>();
    popup.backgroundGroup = &AddBackground(frame);
    AddGift(frame, popup);

    popup.rewardTransform = &Kit::AddRect(frame.Box, "Rewards", Kit::At(RewardsPosition, {480, 260}));
    // The amounts come from the popup's own constants, so a change there shows on the cards as
    // well.
    AddReward(*popup.rewardTransform, Arts::Coin, {RewardType::Coin, PopupDropBox::CoinReward}, CoinOffset);
    AddReward(*popup.rewardTransform, Arts::Hint, {RewardType::Booster1, PopupDropBox::HintReward}, HintOffset);

    AddButtons(frame, popup);
    AddFlights(frame, popup);
    return popup;
}

}  // namespace

Prefab<PopupDropBox> DropBoxTemplate() { return {"PopupDropBox", Build}; }
