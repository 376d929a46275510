/*
 * Builds the quest tab from DailyQuestConf: an XP bar with a marker for each reward tier, and
 * under it a column of quest rows. Only structure and references are made here; the configured
 * amounts are not written into the labels. AddDailyQuestTab creates the tab first, because the bar
 * and the rows hold pointers to it. AddReward serves both the markers and the rows, with sizes
 * passed in by each. The configuration is read once during the build, so later changes to its
 * lists would not add rows or markers.
 */
#include "scenes/features/DailyQuestTabBuilder.h"

#include <algorithm>

#include "home/features/daily_quest/DailyQuestConf.h"
#include "home/features/daily_quest/QuestUI.h"
#include "home/features/daily_quest/RewardUI.h"
#include "home/features/daily_quest/XPBar.h"
#include "home/features/daily_quest/XPRewardUI.h"
#include "scenes/features/DailyParts.h"
#include "scenes/kit.h"

using namespace HomeFeatures::DailyQuest;

namespace {

constexpr float XPAreaHeight = 330;
constexpr float BarWidth = 551;
constexpr float BarHeight = 44;
constexpr float BarY = 60;  // from the area's bottom
constexpr float BarLeft = 160;
// Leaves 30 under the XP area: the rows begin 360 below the tab's top. It is negative as an offset
// downwards, and its sign is turned for use as an inset.
constexpr float RowsTop = -XPAreaHeight - 30;
constexpr Vector2 RowSize{860, 142};
constexpr float RowGap = 12;
constexpr float RewardWidth = 118;
constexpr float MarkerRewardHeight = 84;
constexpr Color CompleteColor = Color::Hex(0xE4F5C8);
constexpr Color BorderFlash = Color::Hex(0xFFD24A);

const char* DescriptionOf(QuestType type) {
    switch (type) {
        case QuestType::Login: return "Log in today";
        // {0} marks the place of a number in the text. The login text has none, and a value
        // outside the enum gets the bare number.
        case QuestType::RewardedAd: return "Watch {0} videos";
        case QuestType::CompleteLevel: return "Complete {0} levels";
        case QuestType::CompleteSticker: return "Place {0} stickers";
        case QuestType::Revive: return "Revive {0} times";
        case QuestType::Booster: return "Use {0} hints";
        case QuestType::Spin: return "Spin the wheel {0} times";
    }
    return "{0}";
}

// An icon over its amount.
RewardUI& AddReward(Component& parent, const RewardConfig& reward, const Placement& placement, float iconSize,
                    float fontSize) {
    RectTransform& holder = Kit::AddRect(parent, "Reward", placement);
    auto& label = holder.Object().AddComponent<RewardUI>();
    label._transform = &holder;
    // The icon is raised by a little under half the font size to make room for the amount along
    // the holder's bottom.
    Kit::AddImage(holder, Kit::IconOf(reward.Type), Kit::At({0, fontSize * 0.45f}, iconSize));
    label.amountText =
        &Kit::AddOutlinedText(holder, "", Kit::Row(fontSize * 0.5f, fontSize * 1.1f, Anchor::Bottom), fontSize);
    return label;
}

XPRewardUI& AddMarker(XPBar& bar, RectTransform& track, const XPRewardConfig& tier, float x) {
    // The root is a point without size on the track, so the dot is centred on the tier's exact
    // position and the other parts are offset from that point.
    RectTransform& root = Kit::AddRect(track, "Tier", Kit::At({x, 0}, {0, 0}, Anchor::Left));
    auto& marker = root.Object().AddComponent<XPRewardUI>();
    marker._transform = &root;
    marker.xpBar = &bar;
    Image& dot = Kit::AddImage(root, Arts::Circle, Kit::At({}, 64), Style::Orange);
    marker.xpText = &Kit::AddOutlinedText(dot, "", Kit::Stretch(4), Style::FontSize::Small * 0.7f);

    // The tier's rewards stand in a column above it, so that the markers' columns fit side by side.
    const float height = MarkerRewardHeight * static_cast<float>(std::max<size_t>(tier.RewardConfigs.size(), 1));
    // With its pivot at the bottom the column grows upwards from 50 above the point, clear of the
    // dot's radius of 32. Two rewards make it 168 high; a tier without rewards still gets the
    // height of one.
    marker.rewardTransform = &Kit::AddRect(
        root, "Rewards", Kit::At({0, 50}, {RewardWidth, height}, Anchor::Bottom).WithPivot(Anchor::Bottom));
    for (size_t i = 0; i < tier.RewardConfigs.size(); ++i) {
        // The centre of slot i counted from the bottom: 42 for the first reward and 126 for the
        // second.
        const float rewardY = MarkerRewardHeight * (static_cast<float>(i) + 0.5f);
        RewardUI& reward = AddReward(*marker.rewardTransform, tier.RewardConfigs[i],
                                     Kit::At({0, rewardY}, {RewardWidth, MarkerRewardHeight}, Anchor::Bottom), 50,
                                     Style::FontSize::Small * 0.8f);
        marker.rewards.push_back(&reward);
        // Pushed together with the reward, so that both lists keep the same indices.
        marker.rewardPoints.push_back(reward._transform);
    }
    marker.claimedTransform = &Kit::AddImage(root, Arts::Check, Kit::At({0, 100}, 80)).GetRectTransform();
    return marker;
}

XPBar& AddXPBar(RectTransform& root) {
    RectTransform& area = Kit::AddRect(root, "XPBar", Kit::Row(-XPAreaHeight / 2, XPAreaHeight, Anchor::Top, 40));
    auto& bar = area.Object().AddComponent<XPBar>();
    bar.progressWidth = BarWidth;
    bar.duration = 1;
    bar.borderTweenColor = BorderFlash;
    // Rises from 0 to 1 at half time and falls back to 0, so a colour eased by it ends where it
    // began.
    bar.borderEase = AnimationCurve{{0, 0}, {0.5f, 1}, {1, 0}};

    Kit::AddImage(area, Arts::Experience, Kit::At({70, BarY + 50}, 110, Anchor::BottomLeft));
    bar.currentXPText =
        &Kit::AddOutlinedText(area, "", Kit::At({70, BarY - 20}, {150, 56}, Anchor::BottomLeft), Style::FontSize::Body);

    RectTransform& countdown = Kit::AddRect(area, "WeekEnd", Kit::At({0, -30}, {440, 60}, Anchor::Top));
    Kit::AddText(countdown, "Week ends in", Kit::Stretch(0, 0, 220, 0), Style::FontSize::Small, Style::SoftInk)
        .SetWrap(false);
    // The pill takes the right 210 of the 440, and the caption's inset of 220 on the right keeps
    // it 10 clear of the pill.
    bar.countdownText =
        &DailyParts::AddCountdown(countdown, Kit::At({-105, 0}, {210, 60}, Anchor::Right), Style::FontSize::Small);

    // The x is the bar's centre: 160 + 275.5 + 40 = 475.5, so the bar runs from 200 to 751 from
    // the area's left.
    const ProgressBar track =
        Kit::AddProgressBar(area, {BarLeft + BarWidth / 2 + 40, BarY}, BarWidth, Anchor::BottomLeft, BarHeight);
    bar.progressBorderImage = &track.Track;
    bar.fillImage = &track.Fill;
    bar.fillImage->SetSprite(Kit::SpriteOf(Arts::BarFillLong));
    bar.fillImage->SetType(ImageType::Filled);
    RectTransform& stops = track.Fill.GetRectTransform();
    const auto& tiers = DailyQuestConf::Ins().XPRewardConfigs;
    for (size_t i = 0; i < tiers.size(); ++i) {
        // Spaces the tiers evenly, whatever XP they ask for, with the last at the bar's right end.
        // With five tiers the first stands at 110.2 and the fifth at 551. An empty list skips the
        // loop, so there is no division by zero.
        const float x = BarWidth * static_cast<float>(i + 1) / static_cast<float>(tiers.size());
        bar.rewards.push_back(&AddMarker(bar, stops, tiers[i], x));
    }
    return bar;
}

QuestUI& AddRow(DailyQuestTab& tab, RectTransform& rows, QuestType type, const QuestConfig& config) {
    // The position is left at zero because the vertical layout on the parent places the rows; only
    // the size matters here.
    Image& background = Kit::AddImage(rows, Arts::Rounded, Kit::At({}, RowSize));
    background.Object().SetName("Quest" + EnumExtensions::GetDescription(type));
    auto& row = background.Object().AddComponent<QuestUI>();
    row._transform = &background.GetRectTransform();
    row.questType = type;
    row.backgroundImage = &background;
    row.completeColor = CompleteColor;
    row.dailyQuestTab = &tab;

    row.desText =
        &Kit::AddText(background, DescriptionOf(type),
                      Kit::At({30, -16}, {410, 56}, Anchor::TopLeft).WithPivot(Anchor::TopLeft), Style::FontSize::Body);
    row.desText->SetAlignment(Alignment::MiddleLeft);
    // Centred at 230 with a width of 400, so its left end is at 30, in line with the description
    // above it.
    const ProgressBar bar = Kit::AddProgressBar(background, {30 + 200, 36}, 400, Anchor::BottomLeft, 42);
    row.progressObj = &bar.Track.Object();
    row.fillImage = &bar.Fill;
    row.fillImage->SetSprite(Kit::SpriteOf(Arts::BarFillLong));
    row.fillImage->SetType(ImageType::Filled);
    row.progressText = &bar.Text;
    // A template for two numbers, not text to be shown as it stands.
    row.progressText->SetText("{0}/{1}");

    RectTransform& rewardGroup =
        Kit::AddRect(background, "Rewards", Kit::At({-290, 0}, {RewardWidth * 2, 130}, Anchor::Right));
    row.rewardObj = &rewardGroup.Object();
    for (size_t i = 0; i < config.Rewards.size(); ++i) {
        // Slots counted from the group's left, measured from its centre: -59 and 59 for two
        // rewards, which fill its width of 236. A third would land at 177, outside the group.
        const float x = RewardWidth * (static_cast<float>(i) + 0.5f) - RewardWidth;
        row.rewards.push_back(&AddReward(rewardGroup, config.Rewards[i], Kit::At({x, 0}, {RewardWidth, 120}), 64,
                                         Style::FontSize::Small));
    }

    Button& claim =
        Kit::AddTextButton(background, "ButtonClaim", "Claim", Kit::At({-105, 0}, {180, 100}, Anchor::Right));
    claim.OnClick().Bind({&row, &QuestUI::OnClick});
    row.claimObj = &claim.Object();
    // Added after the row's other parts so that it is drawn over them; the claimed mark follows it
    // and stays unshaded.
    row.coverObj = &Kit::AddImage(background, Arts::Rounded, Kit::Stretch(), DailyParts::DoneCover).Object();
    row.claimedObj = &DailyParts::AddClaimedMark(background, Kit::At({-120, 0}, {200, 70}, Anchor::Right), "Done",
                                                 Style::FontSize::Body);
    return row;
}

}  // namespace

DailyQuestTab& AddDailyQuestTab(Component& parent) {
    RectTransform& root = Kit::AddRect(parent, "DailyQuestTab");
    auto& tab = root.Object().AddComponent<DailyQuestTab>();
    tab.xpBar = &AddXPBar(root);
    // The bar is built without knowing its tab, so the link back is made here.
    tab.xpBar->dailyQuestTab = &tab;

    RectTransform& rows = Kit::AddRect(root, "Quests", Kit::Stretch(0, 20, 0, -RowsTop));
    auto& layout = rows.Object().AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(RowGap);
    layout.SetChildAlignment(Alignment::UpperCenter);
    // A row for each quest of the configuration: a type without one would only warn and hide at every opening.
    for (const EnumMember<QuestType>& member : MembersOf(QuestType{})) {
        // Rows follow the order of the enum's members, not that of the dictionary. Find gives null
        // for a type that is not configured, and that type gets no row.
        if (const QuestConfig* config = DailyQuestConf::Ins().QuestConfigDict.Find(member.Value))
            tab.quests.push_back(&AddRow(tab, rows, member.Value, *config));
    }
    return tab;
}
