#include "platform/ads/TestConsentCard.h"

#include "platform/sdk/SdkCard.h"
#include "platform/ui.h"

using namespace SdkCard;

TestConsentCard& TestConsentCard::Open(const AdScript& script, AnswerHandler onAnswer, bool answerWhenAlone) {
    auto& card = SdkCard::Open<TestConsentCard>("TestConsent", script, std::move(onAnswer), answerWhenAlone);
    card.Build();
    return card;
}

TestConsentCard::TestConsentCard(const AdScript& script, AnswerHandler onAnswer, bool answerWhenAlone)
    : answersItself(script.ClosesItself),
      answerWhenAlone(answerWhenAlone),
      endTime(Time::UnscaledTime() + script.Seconds),
      onAnswer(std::move(onAnswer)) {}

void TestConsentCard::Update() {
    if (answersItself && Time::HasReached(Time::UnscaledTime(), endTime)) onAnswer(answerWhenAlone);
}

void TestConsentCard::Build() {
    Transform& root = GetTransform();
    AddFill(root, "Shade", Color::Hex(0x000000, 0.6f));
    Transform& panel = AddPanel(root, {0, 0}, {940, 860}, Background).GetTransform();
    AddLine(panel, "Your privacy", {0, 300}, 76, Color::White());
    AddLine(panel, "We and our advertising partners would like to\nuse your data to show adverts that suit you.",
            {0, 130}, 40, Muted);
    AddLine(panel, "You can change your mind at any time\nin the game's settings.", {0, -20}, 36, Muted);
    AddButton(panel, "ButtonConsentDecline", "Decline", {-200, -280}, Muted)
        .OnClick()
        .Bind({this, &TestConsentCard::OnClickDecline});
    AddButton(panel, "ButtonConsentAccept", "Accept", {200, -280}, Accent)
        .OnClick()
        .Bind({this, &TestConsentCard::OnClickAccept});
}
