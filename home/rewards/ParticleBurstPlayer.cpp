/*
 * Shrinks the icon while a particle burst plays; the burst's callbacks, not the shrink, report
 * arrival and completion.
 */
#include "home/rewards/ParticleBurstPlayer.h"

#include "platform/tween.h"

namespace Dravik::Toolkit {

namespace {

constexpr float ShrinkSeconds = 0.5f;

}  // namespace

void ParticleBurstPlayer::Init(int amount) {
    RewardAnimation::Init(amount);
    // Undoes the shrink to zero of an earlier Play.
    iconTransform->SetLocalScale(Vector3::One());
}

void ParticleBurstPlayer::Play() {
    Tweens::Scale(*iconTransform, 0, ShrinkSeconds);
    particleBurst->Play();
}

}  // namespace Dravik::Toolkit
