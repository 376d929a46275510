/*
 * Builds the lucky spin popup: a wheel of coloured segments with their prizes, a ring of lights,
 * the spin buttons and two animators. The reward sets come from SpinConf and are dealt out over
 * the segments, and the wheel and the popup keep matching groups, so one set index finds both the
 * segments to stop at and the labels to fill. Parts that turn hang under their own rect, apart
 * from the pointer and hub. Build must add the buttons before the animators, because the spin
 * animation scales the free button.
 */
#include "scenes/popups/SpinTemplate.h"

#include <cmath>
#include <numbers>

#include "home/features/lucky_spin/BorderAnimation.h"
#include "home/features/lucky_spin/FortuneWheel.h"
#include "home/features/lucky_spin/RewardSetUI.h"
#include "home/features/lucky_spin/SpinConf.h"
#include "home/features/lucky_spin/SpinManager.h"
#include "scenes/popups/OfferParts.h"
#include "shell/animator/AnimationSteps.h"

using namespace HomeFeatures::LuckySpin;
using namespace Dravik::Toolkit;

namespace {

constexpr float WheelSize = 700;
constexpr float WheelY = 90;
constexpr float LabelRadius = 228;
constexpr int LightCount = 16;
constexpr float LightRadius = WheelSize / 2 + 8;
constexpr float SpinLockSeconds = 2.25f;  // the turn and the pause before the show
// One for each segment of an eight-piece wheel; AddWedge starts again from the first if there are
// more pieces.
constexpr Color SegmentColors[] = {Style::Gold,   Style::Pink,   Style::Sky,   Style::Green,
                                   Style::Orange, Style::Purple, Style::Peach, Style::Blue};

// A point at `radius` from the centre, `degrees` clockwise from twelve o'clock.
Vector2 OnCircle(float degrees, float radius) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Sine gives x and cosine y because the angle starts at the top and runs clockwise: 90 degrees
    // lands at {radius, 0}, on the right.
    return {radius * std::sin(radians), radius * std::cos(radians)};
}

// Segment s is centred s eighths clockwise from the top, where a turn of 45 x s degrees brings it to the pointer.
float SegmentDegrees(int segment) { return 360.0f * static_cast<float>(segment) / SpinManager::Pieces; }

void AddWedge(RectTransform& wheel, int segment) {
    Image& wedge =
        Kit::AddImage(wheel, Arts::Circle, Kit::Stretch(14), SegmentColors[segment % std::size(SegmentColors)]);
    wedge.SetType(ImageType::Filled);
    wedge.SetFillMethod(FillMethod::Clockwise);
    // The image is a whole disc of which just one slice is drawn, running clockwise from its top.
    wedge.SetFillAmount(1.0f / SpinManager::Pieces);
    const float halfWedge = 180.0f / SpinManager::Pieces;
    // Turning back by half a slice centres it on the top, then the segment's own angle takes it
    // round. With eight pieces, segment 2 gets 22.5 - 90 = -67.5, so it covers 67.5 to 112.5
    // degrees clockwise, centred on 90.
    wedge.GetTransform().SetLocalEulerAngles({0, 0, halfWedge - SegmentDegrees(segment)});
}

// The prizes of a segment, one above the other, reading outwards.
RewardSetUI& AddSegmentLabels(RectTransform& wheel, int segment, const RewardSetConfig& set) {
    const float degrees = SegmentDegrees(segment);
    RectTransform& slot =
        Kit::AddRect(wheel, "Segment" + std::to_string(segment), Kit::At(OnCircle(degrees, LabelRadius), {170, 250}));
    // Turned with its segment, so that the slot's up points away from the hub.
    slot.SetLocalEulerAngles({0, 0, -degrees});
    auto& labels = slot.Object().AddComponent<RewardSetUI>();
    const auto count = static_cast<float>(set.RewardConfigs.size());
    for (size_t k = 0; k < set.RewardConfigs.size(); ++k) {
        // Centres the stack: one prize stands at 0, two at 55 and -55. The first of the set is the
        // farthest from the hub.
        const float y = (count - 1) * 55 - static_cast<float>(k) * 110;
        RectTransform& row = Kit::AddRect(slot, "Reward", Kit::At({0, y}, {170, 110}));
        Kit::AddImage(row, Kit::RewardIcon(set.RewardConfigs[k].Type), Kit::At({0, 22}, 70));
        // Left empty here; amountTexts keeps the order of RewardConfigs, so the two can be matched
        // by index.
        labels.amountTexts.push_back(
            &Kit::AddOutlinedText(row, "", Kit::At({0, -30}, {170, 56}), Style::FontSize::Small));
    }
    return labels;
}

// Every segment shows the set of its number, round the sets again when there are fewer sets than segments.
FortuneWheel& AddWheel(RectTransform& box, PopupSpin& popup) {
    RectTransform& stand = Kit::AddRect(box, "Wheel", Kit::At({0, WheelY}, WheelSize));
    // Turning rays behind the wheel, as behind every prize.
    Kit::AddShine(stand, Kit::Stretch(-90), Style::Gold);
    Kit::AddImage(stand, Arts::Circle, Kit::Stretch(-22), Style::Ink);
    Kit::AddImage(stand, Arts::Circle, Kit::Stretch(-12), Style::Orange);

    auto& wheel = stand.Object().AddComponent<FortuneWheel>();
    wheel.pieces = SpinManager::Pieces;
    // Wedges and labels go under this rect, and the discs behind, the hub and the pointer on the
    // stand, so that turning it leaves those still.
    wheel.wheelRt = &Kit::AddRect(stand, "Turning");
    Kit::AddImage(*wheel.wheelRt, Arts::Circle, Kit::Stretch(6), Style::Cream);

    const auto& sets = SpinConf::Ins().RewardSetConfigs;
    // Both lists get one group for each set before the loop below indexes into them.
    wheel.groups.resize(sets.size());
    popup.groups.resize(sets.size());
    // All wedges come before the first label, so that no wedge is drawn over a neighbour's prizes.
    for (int segment = 0; segment < SpinManager::Pieces; ++segment) AddWedge(*wheel.wheelRt, segment);
    // The check for an empty list also keeps the remainder below from dividing by zero; the wheel
    // then has colours but no prizes.
    for (int segment = 0; segment < SpinManager::Pieces && !sets.empty(); ++segment) {
        // With three sets and eight segments, set 0 gets segments 0, 3 and 6, set 1 gets 1, 4 and
        // 7, and set 2 gets 2 and 5. Sets beyond the number of segments keep empty groups.
        const size_t set = static_cast<size_t>(segment) % sets.size();
        wheel.groups[set].Indexes.push_back(segment);
        popup.groups[set].RewardSets.push_back(&AddSegmentLabels(*wheel.wheelRt, segment, sets[set]));
    }

    Image& hub = Kit::AddImage(stand, Arts::Circle, Kit::At({}, 150), Style::Red);
    Kit::AddImage(hub, Arts::Star, Kit::Stretch(30), Style::Gold);
    Kit::AddImage(stand, Arts::Pointer, Kit::At({0, 14}, {96, 106}, Anchor::Top));
    return wheel;
}

BorderAnimation& AddRimLights(RectTransform& box) {
    // Same place and size as the wheel's stand but not its child, so the lights don't turn. It is
    // added after the wheel and drawn over its edge.
    RectTransform& rim = Kit::AddRect(box, "RimLights", Kit::At({0, WheelY}, WheelSize));
    auto& lights = rim.Object().AddComponent<BorderAnimation>();
    for (int i = 0; i < LightCount; ++i) {
        // Half a step of offset puts the first bulb at 11.25 degrees and the last at 348.75, which
        // keeps the top free for the pointer.
        const float degrees = 360.0f * static_cast<float>(i) / LightCount + 180.0f / LightCount;
        Image& bulb = Kit::AddImage(rim, Arts::Circle, Kit::At(OnCircle(degrees, LightRadius), 30), Style::Peach);
        Image& lit = Kit::AddImage(bulb, Arts::Glow, Kit::Stretch(-14), Style::White);
        Kit::AddImage(lit, Arts::Circle, Kit::Stretch(14), Style::Gold);
        // Just the lit layer is listed. Hiding it leaves the dull bulb in place, so a light goes
        // out without vanishing.
        lights.onGos.push_back(&lit.Object());
    }
    return lights;
}

void AddSpinButtons(const PopupFrame& frame, PopupSpin& popup) {
    // Both buttons and the text about the next spin share this spot, so one of the three should
    // show at a time.
    const Placement place = Kit::At({0, 150}, Style::WideButtonSize, Anchor::Bottom);
    popup.spinButtonFree = &Kit::AddTextButton(frame.Box, "ButtonSpinFree", "Spin", place);
    popup.spinButtonFree->OnClick().Bind({&popup, &PopupSpin::OnClickSpin});
    popup.spinButtonAd =
        &Kit::AddPayButton(frame.Box, "ButtonSpinAd", "Spin again", place, {"spin_ad", "home_popup_spin"});
    popup.spinButtonAd->onClick.Add({&popup, &PopupSpin::OnClickSpinAd});
    // The text is a pattern whose {0} and {1} are still to be filled in; both must stay in any new
    // wording.
    popup.desText = &Kit::AddText(frame.Box, "Clear levels for your next spin: {0}/{1}",
                                  Kit::At({0, 150}, {740, 130}, Anchor::Bottom));
}

// The turn locks the popup; the next spin brings back what the close animation took away during the show.
void AddSpinAnimators(const PopupFrame& frame, PopupSpin& popup, CanvasGroup& lock) {
    const auto add = [&](std::string name) -> UIAnimator& {
        auto& animator = Kit::AddRect(lock, std::move(name)).Object().AddComponent<UIAnimator>();
        // Both animators act on the same canvas group, the one at the popup's root, so the lock
        // covers the close button as well.
        animator.canvasGroup = &lock;
        return animator;
    };
    UIAnimator& start = add("StartSpinAnimator");
    start.interactableOnPlay = false;
    start.Add<ScaleTransform>(popup.spinButtonFree->GetTransform(), Vector3::Uniform(0.9f), Vector3::One(), 0.3f);
    // Added last, since the end of the last step ends the animation. It outlasts the button's
    // short bounce and so sets how long the popup stays locked.
    start.Add<Interval>(SpinLockSeconds);
    popup.startSpinAnimator = &start;

    UIAnimator& next = add("NextSpinAnimator");
    // Backdrop and box are separate groups and have to come back together, or the box would return
    // without its dimmed background.
    const std::vector<CanvasGroup*> faded{&frame.Backdrop, frame.Box.Object().GetComponent<CanvasGroup>()};
    next.Add<FadeCanvasGroups>(faded, 0.0f, 1.0f, 0.2f);
    next.Add<ScaleTransform>(frame.Box, Vector3::Uniform(0.7f), Vector3::One(), Style::PopupOpenSeconds);
    popup.nextSpinAnimator = &next;
}

PopupSpin& Build(Transform* parent) {
    const PopupFrame frame =
        Kit::AddPopupFrame(parent, {.Name = "PopupSpin", .Title = "Lucky Spin", .Size = {Style::PopupWidth, 1240}});
    auto& popup = frame.AddPopup<PopupSpin>();
    // Dereferenced at once, so the frame's root must carry a canvas group.
    auto& lock = *frame.Root.Object().GetComponent<CanvasGroup>();
    popup.canvasGroup = &lock;
    frame.AddCloseButton().OnClick().Bind({&popup, &PopupSpin::OnClickClose});
    Kit::AddHomeWallet(frame);

    popup.fortuneWheel = &AddWheel(frame.Box, popup);
    popup.borderAnimation = &AddRimLights(frame.Box);
    AddSpinButtons(frame, popup);
    AddSpinAnimators(frame, popup, lock);
    return popup;
}

}  // namespace

Prefab<PopupSpin> SpinTemplate() { return {"PopupSpin", Build}; }
