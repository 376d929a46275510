#include "platform/particles/UIParticleEffect.h"

#include <optional>
#include <utility>

#include "platform/log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace {

constexpr float FreeShareOfLife = 0.35f;  // spent bursting out, before the attractor pulls
constexpr float SizeOnArrival = 0.7f;

std::optional<Vector2> LocalPointOf(const Transform& target, const RectTransform& space) {
    using namespace RectTransformUtility;
    const Camera* camera = Canvas::RootOf(target) ? CameraOf(target) : Camera::Main().Get();
    return ScreenPointToLocalPoint(space, WorldToScreenPoint(camera, target.Position()), CameraOf(space));
}

// The pull is earlier sideways than upwards, which bends the flight into an arc.
void Attract(Particle& particle, Vector2 target) {
    const float t = Mathf::InverseLerp(FreeShareOfLife, 1, particle.Progress());
    particle.Position += Vector2::Scale(target - particle.Position, {t * t * (3 - 2 * t), t * t * t});
    particle.Size *= Mathf::Lerp(1.0f, SizeOnArrival, t * t);
}

}  // namespace

// Advances the playing effects. They cannot use Update, which stops while an object is inactive.
class UIParticleEffect::Driver {
public:
    Driver() {
        FrameLoop::Add(FramePhase::Tweens, [this] { Step(); });
    }

    void Add(UIParticleEffect& effect) {
        std::erase(effects, &effect);
        effects.emplace_back(&effect);
    }

private:
    void Step() {
        for (const auto& effect : std::vector(effects)) {
            if (effect) effect->Advance(Time::DeltaTime());
        }
        std::erase_if(effects, [](const auto& effect) { return !effect || !effect->isPlaying; });
    }

    std::vector<Ref<UIParticleEffect>> effects;
};

UIParticleEffect::UIParticleEffect() { SetRaycastTarget(false); }

void UIParticleEffect::SetAttractor(Transform* target) { attractor = target; }

void UIParticleEffect::Play() {
    emitter.Start();
    isPlaying = true;
    awaitsFirstArrival = true;
    RunState<Driver>().Add(*this);
}

std::vector<Particle> UIParticleEffect::Particles() const {
    std::vector<Particle> particles = emitter.Particles();
    if (!attractor || particles.empty()) return particles;
    if (const auto target = LocalPointOf(*attractor, GetRectTransform())) {
        for (Particle& particle : particles) Attract(particle, *target);
    }
    return particles;
}

void UIParticleEffect::Draw(Painter& painter, const Paint& paint) const {
    emitter.Draw(painter, GetTransform().LocalToWorld(), paint, Particles());
}

void UIParticleEffect::OnEnable() {
    if (emitter.Settings.PlayOnEnable) Play();
}

void UIParticleEffect::OnDisable() {
    // A loop would otherwise run on unseen for ever.
    if (emitter.Settings.Loop) emitter.Clear();
}

void UIParticleEffect::Advance(float seconds) {
    for (int arrivals = emitter.Advance(seconds); arrivals > 0; --arrivals) {
        RaiseFirstArrival();
        Raise(onArrival);
    }
    // Even an effect that emitted nothing owes its first arrival.
    if (!emitter.IsAlive()) RaiseFirstArrival();
    // Tested anew, since a listener may have played it again.
    if (emitter.IsAlive()) return;
    isPlaying = false;
    Raise(onStop);
}

void UIParticleEffect::RaiseFirstArrival() {
    if (std::exchange(awaitsFirstArrival, false)) Raise(onFirstArrival);
}

void UIParticleEffect::Raise(ControlEvent<>& event) {
    if (!IsDestroyed()) Log::Guarded([&] { event.Invoke(); });
}
