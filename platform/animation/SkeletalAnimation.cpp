/*
 * Advances the clips each frame and draws the parts with the object's transform, colour and
 * material.
 */
#include "platform/animation/SkeletalAnimation.h"

void SkeletalAnimation::Draw(Painter& painter) {
    DrawParts(painter, GetTransform().LocalToWorld(), {color, CurrentMaterial()});
}

void SkeletalAnimation::Update() { State().Advance(Time::DeltaTime()); }
