/*
 * Builds the reward tab: a large card for the free gift at the top, then a ribbon, a row of advert
 * cards and a note. Icons come from DailyRewardConf, while the amount labels are handed to the
 * FreeReward and AdReward views to write. Each view gets a pointer to the tab, and the tab keeps a
 * pointer to each view. The states of a card, such as claim, countdown and claimed, are separate
 * objects, stacked so that a view can switch between them.
 */
#include "scenes/features/DailyRewardTabBuilder.h"

#include <algorithm>

#include "home/features/daily_reward/AdReward.h"
#include "home/features/daily_reward/DailyRewardConf.h"
#include "home/features/daily_reward/FreeReward.h"
#include "scenes/features/DailyParts.h"
#include "scenes/kit.h"

using namespace HomeFeatures::DailyReward;

namespace {

constexpr Vector2 FreeCardSize{820, 540};
constexpr float FreeCardY = -320;
constexpr float LadderTitleY = -690;
// The vertical positions are centres measured down from the tab's top. The free card spans 50 to
// 590, the ribbon 625 to 755, the ladder 790 to 1190 and the note 1290 to 1350, so a change to one
// height means moving what is below it.
constexpr float LadderY = -990;
constexpr float NoteY = -1320;
constexpr float LadderWidth = 840;
constexpr float ItemHeight = 400;
constexpr float ItemGap = 16;
constexpr Vector2 FootSize{176, 96};
constexpr float FootY = 62;

void AddFreeReward(DailyRewardTab& tab, RectTransform& root) {
    const RewardConfig& reward = DailyRewardConf::Ins().FreeRewardConfig;
    Image& card = Kit::AddImage(root, Arts::Card, Kit::At({0, FreeCardY}, FreeCardSize, Anchor::Top));
    auto& free = card.Object().AddComponent<FreeReward>();
    free.dailyRewardTab = &tab;
    tab.freeReward = &free;

    Kit::AddText(card, "Free gift every hour", Kit::Row(-60, 70, Anchor::Top), Style::FontSize::Body, Style::SoftInk);
    Kit::AddShine(card, Kit::At({-160, 20}, 300));
    Kit::AddImage(card, Kit::IconOf(reward.Type), Kit::At({-160, 20}, 170));
    free.amountText =
        &Kit::AddOutlinedText(card, "", Kit::At({120, 20}, {320, 130}), Style::FontSize::Huge, Style::Gold);
    // The reward's point is the amount label itself, not the icon.
    free.rewardPoint = &free.amountText->GetRectTransform();

    Button& claim = Kit::AddTextButton(card, "ButtonClaimFree", "Claim", Kit::At({0, 90}, {420, 120}, Anchor::Bottom));
    claim.OnClick().Bind({&free, &FreeReward::OnClickClaim});
    free.claimObj = &claim.Object();
    // The same centre as the claim button's. Button, countdown and mark are alternatives there;
    // two shown at once would be drawn over each other.
    const Placement foot = Kit::At({0, 90}, {380, 96}, Anchor::Bottom);
    free.countdownText = &DailyParts::AddCountdown(card, foot, Style::FontSize::Button);
    // Keeps the whole pill, so that switching it off hides the clock along with the label.
    free.countdownObj = &DailyParts::HolderOf(*free.countdownText);
    free.claimedObj = &DailyParts::AddClaimedMark(card, foot, "See you tomorrow", Style::FontSize::Body);
}

AdReward& AddAdItem(DailyRewardTab& tab, RectTransform& ladder, int rung, float width) {
    const RewardConfig& reward = DailyRewardConf::Ins().AdRewardConfigs[rung];
    // The centre of the rung's card from the ladder's left. With cards 198 wide the first is at
    // 214 * 0.5 - 8 = 99, and the fourth at 741, which ends exactly at 840.
    const float x = (width + ItemGap) * (static_cast<float>(rung) + 0.5f) - ItemGap / 2;
    Image& card = Kit::AddImage(ladder, Arts::Card, Kit::At({x, 0}, {width, ItemHeight}, Anchor::Left));
    card.Object().SetName("AdReward" + std::to_string(rung));
    auto& item = card.Object().AddComponent<AdReward>();
    item.dailyRewardTab = &tab;

    Kit::AddImage(card, Kit::IconOf(reward.Type), Kit::At({0, -110}, 130, Anchor::Top));
    item.amountText = &Kit::AddText(card, "", Kit::Row(-225, 64, Anchor::Top), Style::FontSize::Button);
    item.rewardPoint = &item.amountText->GetRectTransform();

    const Placement foot = Kit::At({0, FootY}, FootSize, Anchor::Bottom);
    WatchAdButton& pay = Kit::AddPayButton(card, "ButtonClaimAd" + std::to_string(rung), "Get", foot,
                                           {"daily_reward", "home_daily_reward"});
    // This handler goes on the pay button's own onClick; the free card's claim is bound to a plain
    // button's OnClick.
    pay.onClick.Add({&item, &AdReward::OnClickClaim});
    item.claimObj = &pay.Object();
    item.countdownText = &DailyParts::AddCountdown(card, foot, Style::FontSize::Small);
    item.countdownObj = &DailyParts::HolderOf(*item.countdownText);

    // The order of these children sets what covers what: the pale cover lies over the card's
    // contents, the check mark over that cover, and the lock's shade over everything.
    item.completeObj = &Kit::AddImage(card, Arts::Card, Kit::Stretch(), DailyParts::DoneCover).Object();
    item.claimedObj = &Kit::AddImage(card, Arts::Check, Kit::At({0, FootY}, 96, Anchor::Bottom)).Object();
    Image& lock = Kit::AddImage(card, Arts::Card, Kit::Stretch(), DailyParts::LockedCover);
    Kit::AddImage(lock, Arts::Lock, Kit::At({0, FootY}, 96, Anchor::Bottom));
    // The lock's icon is a child of its shade, so one switch hides both.
    item.lockObj = &lock.Object();
    return item;
}

void AddLadder(DailyRewardTab& tab, RectTransform& root) {
    Kit::AddRibbon(root, "Watch & Win", Kit::At({0, LadderTitleY}, {620, 130}, Anchor::Top));
    RectTransform& ladder =
        Kit::AddRect(root, "AdRewards", Kit::At({0, LadderY}, {LadderWidth, ItemHeight}, Anchor::Top));
    const int rungs = static_cast<int>(DailyRewardConf::Ins().AdRewardConfigs.size());
    // Shares the width with gaps only between cards: four rungs give 856 / 4 - 16 = 198. Five
    // would give 155.2, narrower than the foot's 176. The lower bound of one avoids dividing by
    // zero when no rungs are configured.
    const float width = (LadderWidth + ItemGap) / static_cast<float>(std::max(rungs, 1)) - ItemGap;
    // The list's index is the rung, which is also the index of the reward's configuration.
    for (int rung = 0; rung < rungs; ++rung) tab.adRewards.push_back(&AddAdItem(tab, ladder, rung, width));
    Kit::AddText(root, "Every gift comes back at midnight", Kit::Row(NoteY, 60, Anchor::Top), Style::FontSize::Small,
                 Style::SoftInk);
}

}  // namespace

DailyRewardTab& AddDailyRewardTab(Component& parent) {
    RectTransform& root = Kit::AddRect(parent, "DailyRewardTab");
    auto& tab = root.Object().AddComponent<DailyRewardTab>();
    AddFreeReward(tab, root);
    AddLadder(tab, root);
    return tab;
}
