/*
 * Builds the rating sheet in code on an SdkCard canvas and reports its end through one callback.
 * Open attaches the component first and then lays out the shade, panel, stars and buttons; both
 * buttons lead to Close.
 */
#include "platform/review/TestReviewCard.h"

#include "platform/sdk/SdkCard.h"
#include "platform/ui.h"

using namespace SdkCard;

namespace {

constexpr int Stars = 5;
constexpr float StarGap = 130;

}  // namespace

TestReviewCard& TestReviewCard::Open(Action onClosed) {
    auto& card = SdkCard::Open<TestReviewCard>("TestReview", std::move(onClosed));
    card.Build();
    return card;
}

void TestReviewCard::Close() {
    // A sheet already destroyed returns here, so onClosed does not run for it a second time.
    if (Object().IsDestroyed()) return;
    Destroy(Object());
    onClosed();
}

void TestReviewCard::Build() {
    Transform& root = GetTransform();
    AddFill(root, "Shade", Color::Hex(0x000000, 0.6f));
    Transform& panel = AddPanel(root, {0, -420}, {1000, 760}, Color::White()).GetTransform();
    AddLine(panel, "Enjoying the game?", {0, 250}, 64, Background);
    AddLine(panel, "Tap a star to rate it on the store.", {0, 150}, 38, Background);
    for (int i = 0; i < Stars; ++i) {
        // Centres the row on the panel: five stars 130 apart lie at x = -260, -130, 0, 130 and
        // 260.
        const float x = (static_cast<float>(i) - (Stars - 1) / 2.0f) * StarGap;
        AddLine(panel, "*", {x, 10}, 110, Accent);
    }
    AddButton(panel, "ButtonReviewNotNow", "Not now", {-200, -240}, Muted)
        .OnClick()
        .Bind({this, &TestReviewCard::Close});
    AddButton(panel, "ButtonReviewSubmit", "Submit", {200, -240}, Accent)
        .OnClick()
        .Bind({this, &TestReviewCard::Close});
}
