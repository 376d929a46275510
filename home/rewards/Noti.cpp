/*
 * Puts a count on a badge and starts an endless pulse when the count is above zero.
 */
#include "home/rewards/Noti.h"

#include "platform/tween.h"

namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 1.0f;

}  // namespace

void Noti::Play() {
    Transform& badge = GetTransform();
    // A repeated Play would otherwise stack a second endless tween, starting from a half-grown
    // scale.
    Tweens::Kill(badge);
    badge.SetLocalScale(Vector3::One());
    Tweens::Scale(badge, PulseScale, PulseSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void Noti::SetCount(int count) { countText->SetText(std::to_string(count)); }

void Noti::ShowCount(int count) {
    Object().SetActive(count > 0);
    if (count <= 0) return;
    SetCount(count);
    Play();
}
