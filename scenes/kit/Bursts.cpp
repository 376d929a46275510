/*
 * Adds particle effects to a canvas as children of zero size; the two kinds of burst both go
 * through AddParticles and then attach what they need on top.
 */
#include "scenes/kit/Bursts.h"

#include "scenes/kit/Surfaces.h"

namespace {

constexpr float IconSize = 96.0f;
constexpr float SingleIconSize = 150.0f;

}  // namespace

namespace Kit {

UIParticleEffect& AddParticles(Component& parent, std::string name, ParticleSettings look, Vector2 position) {
    const BuildScope scope;
    auto& effect = AddRect(parent, std::move(name), At(position, 0.0f)).Object().AddComponent<UIParticleEffect>();
    effect.Settings() = std::move(look);
    return effect;
}

UIParticleEffect& AddRewardBurst(Component& parent, const Art& icon, int count, Transform* target, Vector2 position) {
    // A lone icon is drawn at 150, while 12 of them get 96 apiece.
    const auto look = ParticleLooks::FlyingReward(SpriteOf(icon), count, count == 1 ? SingleIconSize : IconSize);
    UIParticleEffect& effect = AddParticles(parent, "RewardBurst", look, position);
    effect.SetAttractor(target);
    auto& canvas = effect.Object().AddComponent<Canvas>();
    // Without the override this nested canvas would keep its parent's order, and the icons could
    // not rise above their screen.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(SortingLayer::UI);
    canvas.SetSortingOrder(Style::SortingOrder::FloatingRewards);
    return effect;
}

PlayParticleBurst& AddSparkleBurst(Component& parent, Vector2 position) {
    // Opened before the one in AddParticles, so that PlayParticleBurst is still added within it.
    const BuildScope scope;
    UIParticleEffect& effect =
        AddParticles(parent, "SparkleBurst", ParticleLooks::StarBurst(ParticleLooks::OnCanvas), position);
    return effect.Object().AddComponent<PlayParticleBurst>();
}

}  // namespace Kit
