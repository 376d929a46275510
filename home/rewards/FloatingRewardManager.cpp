#include "home/rewards/FloatingRewardManager.h"

#include "core/utils/PositionConverter.h"
#include "platform/render.h"
#include "shell/CameraManager.h"

void FloatingRewardManager::Float(const RectTransform& point, RenderMode renderMode, const RewardConfig& rewardConfig,
                                  float size) {
    FloatingReward& reward = FloatingReward::GetInstance(rewardTemplate, parent.Get());
    reward.Init(rewardConfig, size);
    if (renderMode == RenderMode::Overlay) {
        reward.GetTransform().SetPosition(point.Position());
    } else {
        const Camera& camera = *CameraManager::Ins()->MainCam();
        reward.GetRectTransform().SetAnchoredPosition(
            PositionConverter::CameraToOverlay(camera, point.Position(), *parent));
    }
    reward.Float();
}
