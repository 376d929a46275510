/*
 * Turns a reward into its label text, chosen by its type.
 */
#include "home/rewards/RewardConfig.h"

#include "core/utils/TimeSpanExtensions.h"
#include "platform/text.h"

std::string RewardConfig::GetAmountString() const {
    switch (Type) {
        case RewardType::UnlimitedLife: return TimeSpanExtensions::ToString_DH_HMS(Amount);
        case RewardType::Booster1:
        case RewardType::Booster2:
        case RewardType::Booster3:
        case RewardType::Ticket:
        case RewardType::FreeSpin: return Format("x{0}", Amount);
        // Coin and QuestXP land here, as does None, and show the bare number, so 40 coins read
        // "40".
        default: return std::to_string(Amount);
    }
}
