/*
 * Writes the bot's state into widgets wired by the scene builder. It keeps no copy of that state,
 * so the caption and colour are right only while the caller reports each change.
 */
#include "devtools/autobot/AutoBotOverlay.h"

namespace {

constexpr Color StopColor{0.8f, 0.2f, 0.2f};

}  // namespace

void AutoBotOverlay::TogglePanel() { botPanel->SetActive(!botPanel->ActiveSelf()); }

void AutoBotOverlay::ShowStatus(const std::string& message) { statusText->SetText("Status: " + message); }

void AutoBotOverlay::ShowAutoPlaying(bool isAutoPlaying) {
    const SceneObject& button = autoPlayButton->Object();
    button.GetComponentInChildren<Label>(true)->SetText(isAutoPlaying ? "Stop Auto-Play (F3)" : StartCaption);
    button.GetComponent<Image>()->SetColor(isAutoPlaying ? StopColor : Green);
}
