#pragma once

#include "platform/animation/SkeletonPlayer.h"
#include "platform/ui/graphics/Graphic.h"

// Plays a skeleton on a canvas, around its rectangle's pivot, at 100 canvas units to the world unit.
class SkeletalGraphic final : public Graphic, public SkeletonPlayer {
public:
    SkeletalGraphic();

    void Draw(Painter& painter, const Paint& paint) const override;

protected:
    void Update() override;
};
