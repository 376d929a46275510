#pragma once

#include <memory>

#include "core/Pool.h"
#include "platform/audio.h"
#include "platform/engine.h"

// A pooled player of one sound effect at a time.
class SoundSource final : public Component {
public:
    // A free player from the pool that the template shares with all its copies.
    static SoundSource& GetInstance(const Prefab<SoundSource>& prefab, Transform* parent, bool setParent = false);

    // Plays the clip once, then goes back to the pool.
    void PlayOnShot(const AudioClipPtr& clip);
    void Stop();
    void Destroy() { Recycle(); }
    // A player without a pool destroys its object instead.
    void Recycle();

    // Set by the scene builder.
    AudioSource* source = nullptr;

private:
    std::shared_ptr<Pool<SoundSource>> pool;
};
