/*
 * Builds the rating popup: a question, a row of stars that work as buttons, and below them a
 * prompt that shares its place with the submit button. Each star reports its own number to
 * PopupReview, which also gets the star images and the two colours to paint them with. The popup
 * starts with the prompt showing and the submit button hidden. A second pair of animators lets the
 * box stand higher when an advert takes the lower part of the screen.
 */
#include "scenes/popups/ReviewTemplate.h"

#include "scenes/kit.h"

namespace {

constexpr Vector2 BoxSize{Style::PopupWidth, 820};
// With a medium rectangle the box moves up to leave it the lower half.
constexpr Vector2 BoxAboveMRec{0, 420};
constexpr float StarSize = 132;
// From centre to centre, so stars 132 wide have 16 between them.
constexpr float StarGap = 148;
constexpr float StarsY = 10;
// The star's own colours, or a faded grey of them.
constexpr Color EnabledStar = Style::White;
constexpr Color DisabledStar = Color::Hex(0x9C8B7A, 0.45f);

void AddStars(PopupReview& popup, Component& box) {
    for (int i = 0; i < PopupReview::Stars; ++i) {
        // Centres the row for any number of stars: with five, the first stands at -296, the third
        // at 0 and the last at 296.
        const float x = (static_cast<float>(i) - (PopupReview::Stars - 1) / 2.0f) * StarGap;
        Image& star = Kit::AddImage(box, Arts::Star, Kit::At({x, StarsY}, StarSize), EnabledStar);
        star.Object().SetName(Format("Star{0}", i + 1));
        // Without this the star would not catch taps, as it is a plain image with a button added
        // by hand.
        star.SetRaycastTarget(true);
        auto& button = star.Object().AddComponent<Button>();
        // The rate is copied into the handler because i changes and is gone after the loop. Rates
        // count from 1 and starImages from 0, so the third star reports 3 and is starImages[2].
        button.OnClick().Bind([&popup, rate = i + 1] { popup.OnClickStar(rate); });
        popup.starImages[i] = &star;
    }
}

PopupReview& Build(Transform* parent) {
    const PopupFrame frame = Kit::AddPopupFrame(parent, {.Name = "PopupReview", .Title = "Rate Us", .Size = BoxSize});
    auto& popup = frame.AddPopup<PopupReview>();
    const auto [mrecOpen, mrecClose] = frame.AddAnimators("Mrec", BoxAboveMRec);
    popup.mrecOpenAnimator = &mrecOpen;
    popup.mrecCloseAnimator = &mrecClose;
    // The same colour the stars are built with, so they look right before the popup first repaints
    // them.
    popup.enableColor = EnabledStar;
    popup.disableColor = DisabledStar;

    Kit::AddText(frame.Box, "Enjoying the game?", Kit::At({0, 200}, {760, 100}), Style::FontSize::Title);
    AddStars(popup, frame.Box);
    popup.rateUsGo = &Kit::AddText(frame.Box, "Tap a star to tell us how much!", Kit::At({0, -190}, {760, 120}),
                                   Style::FontSize::Body, Style::SoftInk)
                          .Object();
    // Overlaps the prompt above, so showing this button calls for hiding rateUsGo.
    Button& submit = Kit::AddTextButton(frame.Box, "ButtonSubmit", "Submit", Kit::At({0, -210}, Style::ButtonSize));
    submit.OnClick().Bind({&popup, &PopupReview::OnClickRate});
    popup.submitGo = &submit.Object();
    popup.submitGo->SetActive(false);

    frame.AddCloseButton().OnClick().Bind({&popup, &PopupReview::OnClickClose});
    return popup;
}

}  // namespace

Prefab<PopupReview> ReviewTemplate() { return {"PopupReview", Build}; }
