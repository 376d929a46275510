#pragma once

#include "platform/animation/AnimationState.h"
#include "platform/render/Painter.h"

// What the world and the interface players of a skeleton share:
//
//     player.SetData(data);
//     player.State().SetAnimation(0, "appear", false);
//     player.State().AddAnimation(0, "idle", true);
class SkeletonPlayer {
public:
    const SkeletonDataPtr& Data() const { return state.Data(); }
    // Starts afresh in the rest pose, with nothing playing. Null shows nothing.
    void SetData(SkeletonDataPtr data) { state.Reset(std::move(data)); }
    AnimationState& State() { return state; }
    // In seconds; 0 for an unknown clip.
    float DurationOf(std::string_view animation) const;

protected:
    void DrawParts(Painter& painter, const Matrix& skeletonToWorld, const Paint& paint) const;

private:
    AnimationState state;
};
