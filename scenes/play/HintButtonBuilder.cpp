/*
 * Assembles the hint button inside a holder and gives ButtonHint a pointer to each part that it
 * can show, hide or move. The holder carries the group, the component and the burst of stars,
 * while the button inside it carries the badges, the "FREE" label and the tutorial hand.
 */
#include "scenes/play/HintButtonBuilder.h"

#include "home/effects/Floating.h"
#include "play/screen/ButtonHint.h"
#include "scenes/kit.h"

namespace {

constexpr float ButtonSize = 136;
constexpr Vector2 HandSize{136, 170};
// A pivot in fractions of the hand picture, about 53 across and 165 up in 136 by 170. Tilting
// around it keeps the fingertip on the holder's point.
constexpr Vector2 FingerTip{0.39f, 0.97f};
// Points from the upper left, over the board, where the tray cannot cover it.
constexpr float HandTilt = -125;
constexpr float HandBobSeconds = 0.45f;

// Relies on the label being a direct child of its badge.
RectTransform& BadgeOf(const Label& label) { return label.GetTransform().Parent()->GetRectTransform(); }

// On the left corner, since the right one is too near the screen's edge.
Label& AddCornerBadge(Button& button, const std::string& text) {
    Label& label = Kit::AddBadge(button, text);
    // Passes the badge's own size back in, so only its place changes.
    Kit::At({10, -10}, BadgeOf(label).Size(), Anchor::TopLeft).ApplyTo(BadgeOf(label));
    return label;
}

SceneObject& AddFreeLabel(Button& button) {
    Image& pill = Kit::AddImage(button, Arts::PillPlain, Kit::At({0, 8}, {124, 48}, Anchor::Top), Style::Red);
    Kit::AddText(pill, "FREE", Kit::Stretch(4), Style::FontSize::Small, Style::White).SetWrap(false);
    return pill.Object();
}

// Returns the holder and not the picture, so moving the hand does not fight with the bobbing on
// the child.
RectTransform& AddHand(Button& button) {
    RectTransform& holder = Kit::AddRect(button, "ClickHand", Kit::At({-40, 16}, 0));
    Image& hand = Kit::AddImage(holder, Arts::Hand, Kit::At({}, HandSize).WithPivot(FingerTip));
    hand.GetTransform().SetLocalEulerAngles({0, 0, HandTilt});
    auto& bob = hand.Object().AddComponent<Floating>();
    bob.autoStart = true;
    bob.isDelay = false;
    bob.duration = HandBobSeconds;
    return holder;
}

}  // namespace

ButtonHint& BuildHintButton(Component& parent, float y) {
    const BuildScope scope;
    // The button pulses by its own scale when pressed, so the tutorial scales this holder.
    CanvasGroup& holder = Kit::AddGroup(parent, "Hint", Kit::At({0, y}, ButtonSize, Anchor::BottomRight));
    auto& hint = holder.Object().AddComponent<ButtonHint>();
    Button& button = Kit::AddIconButton(holder, "ButtonHint", Arts::Hint, Kit::At({}, ButtonSize), Arts::ButtonBlue);
    button.OnClick().Bind({&hint, &ButtonHint::OnClick});

    hint.canvasGroup = &holder;
    hint.countText = &AddCornerBadge(button, "");
    hint.countObj = &BadgeOf(*hint.countText).Object();
    // Takes the same corner as the count badge, so one would cover the other if both were active.
    hint.moreObj = &BadgeOf(AddCornerBadge(button, "+")).Object();
    hint.freeObj = &AddFreeLabel(button);
    hint.clickHandTransform = &AddHand(button);
    // Under the holder, so the button's press pulse does not scale the burst.
    hint.fx = &Kit::AddParticles(holder, "Fx", ParticleLooks::StarBurst(ParticleLooks::OnCanvas));
    return hint;
}
