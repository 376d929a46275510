/*
 * Writes each reward's amount on its label; extra labels keep their text and extra rewards are not
 * shown.
 */
#include "home/features/lucky_spin/RewardSetUI.h"

#include <algorithm>

namespace HomeFeatures::LuckySpin {

void RewardSetUI::Init(const std::vector<RewardConfig>& rewards) {
    const size_t count = std::min(amountTexts.size(), rewards.size());
    for (size_t k = 0; k < count; ++k) amountTexts[k]->SetText(rewards[k].GetAmountString());
}

}  // namespace HomeFeatures::LuckySpin
