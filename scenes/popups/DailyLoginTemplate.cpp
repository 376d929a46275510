/*
 * Builds the daily login popup: a card for each configured day, in two rows of three with a wide
 * card below, and the controls along the bottom edge. Build creates the frame and the popup
 * component first, because the cards and buttons hang from the one and are registered with the
 * other. The reward sets come from DailyLoginConf, while the amounts are left as empty labels that
 * the popup reaches through its days and their rewards.
 */
#include "scenes/popups/DailyLoginTemplate.h"

#include "home/features/daily_login/DailyLoginConf.h"
#include "home/features/daily_login/Day.h"
#include "home/features/daily_login/RewardUI.h"
#include "scenes/popups/OfferParts.h"

using namespace HomeFeatures::DailyLogin;

namespace {

constexpr Vector2 CardSize{244, 330};
constexpr Vector2 LastCardSize{760, 250};
// Cards are 244 wide, so this step leaves a gap of 18 between neighbours.
constexpr float CardStep = 262;
constexpr float TopRowY = 370;
constexpr float SecondRowY = 30;
constexpr float LastRowY = -282;

// Positions are measured from the middle of the box. Index 0 gives (-262, 370), index 4 gives (0,
// 30), and from index 6 on the result is the last row.
Vector2 CardPosition(int index) {
    if (index < 3) return {static_cast<float>(index - 1) * CardStep, TopRowY};
    if (index < 6) return {static_cast<float>(index - 4) * CardStep, SecondRowY};
    return {0, LastRowY};
}

// Far enough apart that the amounts a claim floats up from them do not run into each other: two prizes of a small
// card one above the other, others side by side.
Vector2 RewardPosition(bool isLast, int count, int index) {
    // Offsets are centred on zero: one prize gets 0, two get -0.5 and 0.5, three get -1, 0 and 1.
    const float offset = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    if (isLast) return {offset * 240, -26};
    // The first of two prizes goes on top: its y is -36 + 52 = 16, and the second one's is -36 -
    // 52 = -88.
    if (count == 2) return {0, -36 - offset * 104};
    return {offset * 114, -36};
}

// A prize with its amount under it; the last card lays its prizes side by side.
RewardUI& AddReward(RectTransform& card, const RewardConfig& reward, Vector2 position) {
    RectTransform& slot = Kit::AddRect(card, "Reward", Kit::At(position, {150, 120}));
    Kit::AddImage(slot, Kit::RewardIcon(reward.Type), Kit::At({0, 18}, 76));
    auto& view = slot.Object().AddComponent<RewardUI>();
    view.amountText = &Kit::AddOutlinedText(slot, "", Kit::At({0, -40}, {150, 52}), Style::FontSize::Small);
    return view;
}

Day& AddCard(RectTransform& box, int index, const RewardSetConfig& set) {
    // Follows DayCount and not the number of configured sets. CardPosition has its own limit at
    // index 6, so the wide card and the last row go together only while DayCount is 7.
    const bool isLast = index == DailyLoginConf::DayCount - 1;
    Image& face = Kit::AddImage(box, Arts::Card, Kit::At(CardPosition(index), isLast ? LastCardSize : CardSize));
    face.Object().SetName("Day" + std::to_string(index + 1));
    RectTransform& card = face.GetRectTransform();
    auto& day = card.Object().AddComponent<Day>();
    day.myRt = &card;

    // The negative inset lets the glow reach 30 past the card on each side, and as the first child
    // it stays behind the text and the prizes.
    Image& glow = Kit::AddImage(card, Arts::Glow, Kit::Stretch(-30), Style::Gold);
    glow.GetTransform().SetAsFirstSibling();
    day.effectGo = &glow.Object();
    day.dayText =
        &Kit::AddText(card, "Day", Kit::At({0, -40}, {220, 60}, Anchor::Top), Style::FontSize::Body, Style::SoftInk);

    const int count = static_cast<int>(set.RewardConfigs.size());
    for (int j = 0; j < count; ++j) {
        RewardUI& reward = AddReward(card, set.RewardConfigs[j], RewardPosition(isLast, count, j));
        // At 0.84 the slot's height of 120 becomes about 101, which fits the distance of 104
        // between two stacked prizes.
        if (!isLast && count > 1) reward.GetTransform().SetLocalScale(Vector3::Uniform(0.84f));
        day.rewards.push_back(&reward);
    }

    // Added after the prizes, so the shade and the tick cover them.
    CanvasGroup& passed = Kit::AddGroup(card, "Claimed");
    Kit::AddImage(passed, Arts::Rounded, Kit::Stretch(6), Style::LockShade);
    Kit::AddImage(passed, Arts::Check, Kit::At({}, 110));
    day.disableGo = &passed.Object();
    return day;
}

// The pair of claim buttons, the single button and the countdown share one strip, centred 160
// above the bottom edge. Nothing is hidden here; the popup gets a pointer to each so that it can
// show the ones that fit its state.
void AddChoices(const PopupFrame& frame, PopupDailyLogin& popup) {
    LayoutGroup& row = OfferParts::AddButtonRow(frame);
    popup.claimGo = &Kit::AddTextButton(row, "ButtonClaim", "Claim", Kit::At({}, OfferParts::HalfButtonSize)).Object();
    popup.claimGo->GetComponent<Button>()->OnClick().Bind({&popup, &PopupDailyLogin::OnClickClaim});
    WatchAdButton& x2 = Kit::AddPayButton(row, "ButtonClaimX2", "Claim x2", Kit::At({}, OfferParts::HalfButtonSize),
                                          {"claim_x2", "home_popup_daily_login"});
    x2.onClick.Add({&popup, &PopupDailyLogin::OnClickClaimX2});
    popup.claimX2Go = &x2.Object();

    const Placement single = Kit::At({0, 160}, Style::WideButtonSize, Anchor::Bottom);
    WatchAdButton& oneMore =
        Kit::AddPayButton(frame.Box, "ButtonOneMore", "One more", single, {"one_more", "home_popup_daily_login"});
    oneMore.onClick.Add({&popup, &PopupDailyLogin::OnClickOneMore});
    popup.oneMoreGo = &oneMore.Object();

    // The label is moved 30 to the right to make room for the clock. The text box runs from -250
    // to 310 and the clock from -342 to -258, so together they are roughly centred. The {0} stays
    // in the text as a placeholder.
    popup.countdownText = &Kit::AddText(frame.Box, "Come back in {0}", Kit::At({30, 160}, {560, 100}, Anchor::Bottom),
                                        Style::FontSize::Title);
    popup.countdownText->SetWrap(false);
    popup.countdownText->Object().SetName("Countdown");
    Kit::AddImage(*popup.countdownText, Arts::Clock, Kit::At({-50, 0}, 84, Anchor::Left));
}

PopupDailyLogin& Build(Transform* parent) {
    const PopupFrame frame = Kit::AddPopupFrame(
        parent, {.Name = "PopupDailyLogin", .Title = "Daily Login", .Size = {Style::PopupWidth, 1420}});
    auto& popup = frame.AddPopup<PopupDailyLogin>();
    popup.canvasGroup = frame.Root.Object().GetComponent<CanvasGroup>();
    frame.AddCloseButton().OnClick().Bind({&popup, &PopupDailyLogin::OnClickClose});
    Kit::AddHomeWallet(frame);

    const auto& sets = DailyLoginConf::Ins().RewardSetConfigs;
    // Stops at whichever is smaller, so extra sets are ignored and missing ones leave out their
    // cards. With five sets there are five cards and no wide one. The popup's days keep the order
    // of the sets.
    for (int i = 0; i < DailyLoginConf::DayCount && i < std::ssize(sets); ++i) {
        popup.days.push_back(&AddCard(frame.Box, i, sets[i]));
    }
    AddChoices(frame, popup);
    return popup;
}

}  // namespace

Prefab<PopupDailyLogin> DailyLoginTemplate() { return {"PopupDailyLogin", Build}; }
