/*
 * Wraps a particle effect so that callers can set one action per event and chain the calls, each
 * of which returns this object.
 */
#include "home/effects/PlayParticleBurst.h"

namespace {

// The old listeners go first, even when the action is empty, so passing an empty action silences
// the event.
void ReplaceListeners(ControlEvent<>& event, Action action) {
    event.RemoveAllListeners();
    if (action) event.AddListener(std::move(action));
}

}  // namespace

void PlayParticleBurst::OnValidate() {
    if (!_transform) _transform = &GetRectTransform();
    if (!effect) effect = Object().GetComponent<UIParticleEffect>();
}

void PlayParticleBurst::Play() { effect->Play(); }

PlayParticleBurst& PlayParticleBurst::OnFirstParticleFinish(Action action) {
    ReplaceListeners(effect->OnFirstArrival(), std::move(action));
    return *this;
}

PlayParticleBurst& PlayParticleBurst::OnParticleFinish(Action action) {
    ReplaceListeners(effect->OnArrival(), std::move(action));
    return *this;
}

PlayParticleBurst& PlayParticleBurst::OnStop(Action action) {
    ReplaceListeners(effect->OnStop(), std::move(action));
    return *this;
}
