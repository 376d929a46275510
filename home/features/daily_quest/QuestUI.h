#pragma once

#include <string>
#include <vector>

#include "home/features/daily_quest/QuestConfig.h"
#include "platform/ui.h"

namespace HomeFeatures::DailyQuest {

class DailyQuestTab;
class RewardUI;

// One quest's row: what to do, how far it is, and its claim.
class QuestUI final : public Component {
public:
    // Set by the scene builder.
    RectTransform* _transform = nullptr;
    QuestType questType = QuestType::Login;
    Label* desText = nullptr;       // its first text is the format of the description, {0} the target
    Label* progressText = nullptr;  // likewise of the progress, {0} of {1}
    Image* fillImage = nullptr;
    Image* backgroundImage = nullptr;
    SceneObject* claimObj = nullptr;  // the claim button
    SceneObject* progressObj = nullptr;
    SceneObject* claimedObj = nullptr;
    SceneObject* rewardObj = nullptr;
    SceneObject* coverObj = nullptr;
    Color completeColor;
    std::vector<RewardUI*> rewards;  // one label per reward of the quest
    DailyQuestTab* dailyQuestTab = nullptr;

    // A row whose quest is not configured hides, and stays out of every refresh.
    void Init();
    bool IsConfigured() const;
    void UpdateUI();
    // The claim button.
    void OnClick();
    QuestState State() const { return state; }

private:
    std::string desFormat;
    std::string progressFormat;
    QuestConfig questConfig;
    QuestState state = QuestState::InProgress;
};

}  // namespace HomeFeatures::DailyQuest
