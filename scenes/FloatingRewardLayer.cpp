/*
 * Gives the floating rewards a canvas of their own and hands their manager a function that builds
 * one label, with its formats and duration.
 */
#include "scenes/FloatingRewardLayer.h"

#include "home/rewards/FloatingRewardManager.h"
#include "scenes/kit.h"

namespace {

constexpr float OutlineWidth = 5.0f;

FloatingReward& BuildFloatingReward(Transform* parent) {
    RectTransform& root = Kit::AddRect(parent, "FloatingReward", Kit::At({}, {600, 100}));
    auto& reward = root.Object().AddComponent<FloatingReward>();
    reward.amountText = &Kit::AddText(root, "", Kit::Stretch(), Style::FontSize::Button, Style::Gold);
    reward.amountText->SetOutline(Style::Ink, OutlineWidth);
    // {0} marks the place of the amount: with 50, the coin format gives "+50 Coins".
    reward.coinFormat = "+{0} Coins";
    reward.hintFormat = "+{0} Hint";
    reward.ticketFormat = "+{0} Ticket";
    reward.spinFormat = "+{0} Spin";
    reward.xpFormat = "+{0} XP";
    reward.duration = 1.2f;
    return reward;
}

}  // namespace

void AddFloatingRewardLayer(Transform& root) {
    const BuildScope scope;
    Canvas& canvas = Kit::AddOverlayCanvas(&root, "CanvasFloatingRewards", Style::SortingOrder::FloatingRewards);
    auto& manager = canvas.Object().AddComponent<FloatingRewardManager>();
    // Only the name and the function are stored here; no label is built by this line.
    manager.rewardTemplate = {"FloatingReward", BuildFloatingReward};
    manager.parent = &canvas.GetRectTransform();
}
