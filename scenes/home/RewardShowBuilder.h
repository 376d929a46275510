#pragma once

class Button;
class CoinDisplay;
class RectTransform;
class TicketDisplay;
namespace Dravik::Toolkit {
class RewardAnimator;
}

// Where the rewards of the show fly to on the home screen.
struct RewardDestinations {
    CoinDisplay& Coins;
    TicketDisplay& Tickets;
    RectTransform& Hints;  // hints are spent in play, so they go to the Play button
    RectTransform& Experience;
    RectTransform& Spins;
};

// The reward show, over the whole home screen: coins burst to their counter, every other reward flies there whole.
Dravik::Toolkit::RewardAnimator& AddRewardShow(RectTransform& screen, const RewardDestinations& destinations);
