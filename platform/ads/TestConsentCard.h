#pragma once

#include <functional>

#include "platform/ads/TestAdverts.h"
#include "platform/engine.h"

// The consent flow's card: the player accepts or declines. Headless it answers by itself. Private to the platform.
class TestConsentCard final : public Component {
public:
    using AnswerHandler = std::function<void(bool granted)>;

    static TestConsentCard& Open(const AdScript& script, AnswerHandler onAnswer, bool answerWhenAlone);

    TestConsentCard(const AdScript& script, AnswerHandler onAnswer, bool answerWhenAlone);

    void OnClickAnswer(bool granted) { onAnswer(granted); }
    void OnClickAccept() { OnClickAnswer(true); }
    void OnClickDecline() { OnClickAnswer(false); }

protected:
    void Update() override;

private:
    void Build();

    bool answersItself;
    bool answerWhenAlone;
    double endTime;
    AnswerHandler onAnswer;
};
