#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/math.h"
#include "platform/render/Sprite.h"

struct SkeletonPart {
    std::string Name;
    SpritePtr Image;     // null for a joint that only carries other parts
    std::string Parent;  // empty for a part on the player itself
    Vector2 Position;    // of its pivot, in world units from its parent's pivot
    Vector2 Pivot{0.5f, 0.5f};
};

class SkeletonData;
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// Sprite parts joined into a tree, and the named clips that move them. Shared by every player that shows it.
class SkeletonData {
public:
    // A file as content/README.md describes it, by absolute path or relative to the content folder.
    // Null, with an error line, when it cannot be read or is unsound.
    static SkeletonDataPtr Load(const std::string& path);
    // Parts in draw order. Throws std::invalid_argument for an unknown parent, a loop of parents, or a track
    // whose keys are missing or out of order.
    static SkeletonDataPtr Create(std::vector<SkeletonPart> parts, std::vector<AnimationClip> clips);

    const std::vector<SkeletonPart>& Parts() const { return parts; }
    // Null for a part on the player itself.
    const SkeletonPart* ParentOf(const SkeletonPart& part) const;
    // Null when there is no such clip.
    const AnimationClip* FindAnimation(std::string_view name) const;

private:
    void CheckAncestors(const SkeletonPart& part) const;

    std::vector<SkeletonPart> parts;
    std::vector<AnimationClip> clips;
};
