/*
 * Assembles the daily popup and wires its views to one another. Build makes the frame, puts the
 * popup's component and a TabGroup on it, then adds two tabs and two contents, each pair in the
 * same order. The tabs come first because their buttons carry the badges that the content views
 * are given afterwards. Both content views also get a pointer back to the popup. The Prefab
 * returned at the end only names Build as its builder.
 */
#include "scenes/features/DailyPopupTemplate.h"

#include "home/features/daily_quest/DailyQuestTab.h"
#include "home/features/daily_reward/DailyRewardTab.h"
#include "home/tabs/TabButton.h"
#include "home/tabs/TabGroup.h"
#include "scenes/features/DailyParts.h"
#include "scenes/features/DailyQuestTabBuilder.h"
#include "scenes/features/DailyRewardTabBuilder.h"
#include "scenes/kit.h"

using namespace HomeFeatures;
using TabSystem::TabButton;
using TabSystem::TabGroup;

namespace {

// Its tabs stay clear of the wallet on a 9:16 screen; its bottom stays where a taller box had it.
constexpr Vector2 BoxSize{960, 1480};
constexpr Vector2 BoxPosition{0, -80};
constexpr Vector2 TabSize{400, 130};
constexpr float TabOverlap = 28;  // of a tab over the box's top edge
// Two tabs of 400 centred at -210 and 210 leave a gap of 20 between them.
constexpr float TabX = 210;
constexpr Color TabCover = Color::Hex(0x5B3A29, 0.35f);

struct TabLook {
    const char* name;
    const Art& icon;
    const char* caption;
    float x;
};

// A tab's button and the panel's edge, which stands in front of the button while another tab is shown.
TabButton& AddTab(const PopupFrame& frame, TabGroup& group, int index, const TabLook& look) {
    // The tab's centre, measured from the box's centre: 740 + 65 - 28 = 777. The tab then reaches
    // from 712 to 842, with its lowest 28 over the box's top edge at 740.
    const float y = BoxSize.y / 2 + TabSize.y / 2 - TabOverlap;
    RectTransform& holder = Kit::AddRect(frame.Box, look.name, Kit::At({look.x, y}, TabSize));
    Button& face = Kit::AddIconTextButton(holder, std::string(look.name) + "Button", look.icon, look.caption,
                                          Kit::Stretch(), Arts::ButtonCream);
    auto& tab = face.Object().AddComponent<TabButton>();
    face.OnClick().Bind({&tab, &TabButton::OnClick});
    tab._transform = &face.GetRectTransform();
    tab.index = index;
    tab.tabGroup = &group;
    tab.coverObj = &Kit::AddImage(face, Arts::ButtonCream, Kit::Stretch(), TabCover).Object();
    // Covers just the overlapping strip at the tab's foot. It is added after the button and so is
    // drawn over it, until SetAsFirstSibling moves it behind.
    tab.group = &Kit::AddColor(holder, "Edge", Style::Cream,
                               Kit::At({0, TabOverlap / 2}, {TabSize.x + 8, TabOverlap}, Anchor::Bottom))
                     .GetRectTransform();
    // Built as the group shows it before its first choice: the first tab in front, the others behind.
    if (index == 0) {
        tab.group->SetAsFirstSibling();
        tab.coverObj->SetActive(false);
    }
    // The index given to a tab has to equal its position in this list, so tabs must be added in
    // the order of their indices.
    group.tabButtons.push_back(&tab);
    return tab;
}

RectTransform& AddContent(const PopupFrame& frame, TabGroup& group, const char* name) {
    RectTransform& content = Kit::AddRect(frame.Box, name, Kit::Stretch(40, 40, 40, 60));
    // Only the first content added starts active, which matches the tab of index 0 being the one
    // in front.
    content.Object().SetActive(group.contents.empty());
    group.contents.push_back(&content.Object());
    return content;
}

DailyReward::PopupDaily& Build(Transform* parent) {
    const PopupFrame frame =
        Kit::AddPopupFrame(parent, {.Name = "PopupDaily", .Size = BoxSize, .Position = BoxPosition});
    auto& popup = frame.AddPopup<DailyReward::PopupDaily>();
    // Taken from the frame's root rather than added here, so the popup shares whatever group the
    // frame made.
    popup.canvasGroup = frame.Root.Object().GetComponent<CanvasGroup>();
    auto& tabs = frame.Box.Object().AddComponent<TabGroup>();
    popup.tabGroup = &tabs;

    const TabButton& rewardTab = AddTab(frame, tabs, 0, {"TabDailyReward", Arts::DailyReward, "Rewards", -TabX});
    const TabButton& questTab = AddTab(frame, tabs, 1, {"TabDailyQuest", Arts::DailyQuest, "Quests", TabX});
    popup.dailyRewardTab = &AddDailyRewardTab(AddContent(frame, tabs, "DailyRewardContent"));
    popup.dailyRewardTab->popupDaily = &popup;
    // The badge becomes a child of the tab's button after the cover, so the cover does not shade
    // it.
    popup.dailyRewardTab->noti = &DailyParts::AddNoti(*rewardTab._transform);
    popup.dailyQuestTab = &AddDailyQuestTab(AddContent(frame, tabs, "DailyQuestContent"));
    popup.dailyQuestTab->popupDaily = &popup;
    popup.dailyQuestTab->noti = &DailyParts::AddNoti(*questTab._transform);

    frame.AddCloseButton().OnClick().Bind({&popup, &DailyReward::PopupDaily::OnClickClose});
    Kit::AddHomeWallet(frame);
    return popup;
}

}  // namespace

Prefab<DailyReward::PopupDaily> DailyPopupTemplate() { return {"PopupDaily", Build}; }
