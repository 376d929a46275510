/*
 * Shows the consent question as a full-screen shade with a panel and two buttons, and hands the
 * answer to the handler given at opening. A press, or a call from TestAdverts, goes through
 * OnClickAnswer; a card that answers by itself calls the handler from Update instead.
 */
#include "platform/ads/TestConsentCard.h"

#include "platform/sdk/SdkCard.h"
#include "platform/ui.h"

using namespace SdkCard;

TestConsentCard& TestConsentCard::Open(const AdScript& script, AnswerHandler onAnswer, bool answerWhenAlone) {
    auto& card = SdkCard::Open<TestConsentCard>("TestConsent", script, std::move(onAnswer), answerWhenAlone);
    card.Build();
    return card;
}

// The script is read once, here, so changing it later does not affect a card that is already open.
// The end time is on unscaled time, so a paused game does not hold the answer back.
TestConsentCard::TestConsentCard(const AdScript& script, AnswerHandler onAnswer, bool answerWhenAlone)
    : answersItself(script.ClosesItself),
      answerWhenAlone(answerWhenAlone),
      endTime(Time::UnscaledTime() + script.Seconds),
      onAnswer(std::move(onAnswer)) {}

void TestConsentCard::Update() {
    // With Seconds at 0 the time is up at the first update.
    if (answersItself && Time::HasReached(Time::UnscaledTime(), endTime)) onAnswer(answerWhenAlone);
}

void TestConsentCard::Build() {
    Transform& root = GetTransform();
    AddFill(root, "Shade", Color::Hex(0x000000, 0.6f));
    Transform& panel = AddPanel(root, {0, 0}, {940, 860}, Background).GetTransform();
    AddLine(panel, "Your privacy", {0, 300}, 76, Color::White());
    AddLine(panel, "We and our partners would like to use your data to show adverts that suit you.", {0, 130}, 40,
            Muted)
        .GetRectTransform()
        .SetSizeDelta({820, 160});
    AddLine(panel, "You can change your mind at any time in the settings.", {0, -20}, 36, Muted)
        .GetRectTransform()
        .SetSizeDelta({820, 120});
    AddButton(panel, "ButtonConsentDecline", "Decline", {-200, -280}, Muted)
        .OnClick()
        .Bind({this, &TestConsentCard::OnClickDecline});
    AddButton(panel, "ButtonConsentAccept", "Accept", {200, -280}, Accent)
        .OnClick()
        .Bind({this, &TestConsentCard::OnClickAccept});
}
