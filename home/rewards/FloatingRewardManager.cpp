#include "home/rewards/FloatingRewardManager.h"

#include <utility>

#include "core/utils/PositionConverter.h"
#include "platform/render.h"
#include "shell/CameraManager.h"

namespace {

// The next text sets off as the one before it fades out, high enough above it to be read clear of it.
constexpr float StaggerShare = 0.75f;

}  // namespace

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
    reward.Float(NextDelay(reward.duration));
}

float FloatingRewardManager::NextDelay(float duration) {
    if (frame != Time::FrameCount()) {
        frame = Time::FrameCount();
        frameDelay = 0;
    }
    return std::exchange(frameDelay, frameDelay + duration * StaggerShare);
}
