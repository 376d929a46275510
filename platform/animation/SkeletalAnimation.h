#pragma once

#include "platform/animation/SkeletonPlayer.h"
#include "platform/render/Renderer.h"

// Plays a skeleton in the world, on scaled time.
class SkeletalAnimation final : public Renderer, public SkeletonPlayer {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    void Draw(Painter& painter) override;

protected:
    void Update() override;

private:
    Color color{1, 1, 1, 1};
};
