/*
 * Builds small composite pieces and hands back the part that a view needs to keep: the label to
 * write, the object to switch or the badge to count on. Sizes inside a piece are fractions of its
 * height, so it scales with its placement.
 */
#include "scenes/features/DailyParts.h"

#include "home/rewards/Noti.h"

namespace DailyParts {

Label& AddCountdown(Component& parent, const Placement& placement, float fontSize) {
    Image& pill = Kit::AddImage(parent, Arts::PillPlain, placement, Style::Cream);
    pill.Object().SetName("Countdown");
    const float height = pill.GetRectTransform().Size().y;
    // On a pill 60 high the clock is 43.2 across and centred 30 from the left end, and the text
    // starts at 54, just past it.
    Kit::AddImage(pill, Arts::Clock, Kit::At({height * 0.5f, 0}, height * 0.72f, Anchor::Left));
    Label& text = Kit::AddText(pill, "", Kit::Stretch(height * 0.9f, 4, height * 0.2f, 4), fontSize);
    text.SetWrap(false);
    return text;
}

// Relies on AddCountdown making the label a direct child of the pill; a wrapper between them would
// be returned instead.
SceneObject& HolderOf(const Label& countdown) { return countdown.GetTransform().Parent()->Object(); }

SceneObject& AddClaimedMark(Component& parent, const Placement& placement, const std::string& text, float fontSize) {
    RectTransform& mark = Kit::AddRect(parent, "Claimed", placement);
    const float height = mark.Size().y;
    Kit::AddImage(mark, Arts::Check, Kit::At({height * 0.5f, 0}, height * 0.9f, Anchor::Left));
    Kit::AddText(mark, text, Kit::Stretch(height * 1.05f, 0, 0, 0), fontSize, Style::Green).SetWrap(false);
    return mark.Object();
}

Noti& AddNoti(Component& parent) {
    Label& count = Kit::AddBadge(parent, "");
    auto& noti = count.GetTransform().Parent()->Object().AddComponent<Noti>();
    noti.countText = &count;
    noti.Object().SetActive(false);
    return noti;
}

}  // namespace DailyParts
