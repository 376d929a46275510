/*
 * Maps a reward type to its icon; a type without a case of its own gets the coin.
 */
#include "scenes/kit/RewardIcons.h"

const Art& Kit::IconOf(RewardType type) {
    switch (type) {
        case RewardType::Booster1: return Arts::Hint;
        case RewardType::Ticket: return Arts::Ticket;
        case RewardType::QuestXP: return Arts::Experience;
        case RewardType::FreeSpin: return Arts::LuckySpin;
        default: return Arts::Coin;
    }
}
