/*
 * Hands out players from the pool attached to the template and sends each one back once the length
 * of its clip has passed.
 */
#include "shell/audio/SoundSource.h"

#include "core/DeferredCallExtensions.h"

SoundSource& SoundSource::GetInstance(const Prefab<SoundSource>& prefab, Transform* parent, bool setParent) {
    const auto& shared = prefab.Attached<Pool<SoundSource>>();
    SoundSource& instance = shared->GetInstance(prefab, parent, setParent);
    instance.pool = shared;
    return instance;
}

void SoundSource::PlayOnShot(const AudioClipPtr& clip) {
    source->PlayOneShot(clip);
    // A null clip counts as 0 seconds long, so its player is still returned.
    DeferredCallExtensions::Invoke(this, clip ? clip->Length : 0, [this] { Destroy(); });
}

void SoundSource::Stop() { source->Stop(); }

void SoundSource::Recycle() {
    if (pool) {
        pool->Recycle(*this);
    } else {
        ::Destroy(Object());
    }
}
