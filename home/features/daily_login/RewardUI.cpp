/*
 * Puts a reward's own amount string on its label.
 */
#include "home/features/daily_login/RewardUI.h"

namespace HomeFeatures::DailyLogin {

void RewardUI::SetAmountText(const RewardConfig& rewardConfig) { amountText->SetText(rewardConfig.GetAmountString()); }

}  // namespace HomeFeatures::DailyLogin
