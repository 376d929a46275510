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
    // Past these a file is refused: a player places every part in every frame.
    static constexpr size_t MaxParts = 1000;
    static constexpr size_t MaxKeysPerTrack = 10000;

    // A file as content/README.md describes it, by absolute path or relative to the content folder.
    // Null, with an error line, when it cannot be read or is unsound.
    static SkeletonDataPtr Load(const std::string& path);
    // Parts in draw order. Throws std::invalid_argument for an unknown parent, a loop of parents, a track whose keys
    // are missing or out of order, or more parts or keys than the limits above.
    static SkeletonDataPtr Create(std::vector<SkeletonPart> parts, std::vector<AnimationClip> clips);

    const std::vector<SkeletonPart>& Parts() const { return parts; }
    // The position in Parts() of a part's parent; -1 for a part on the player itself.
    int ParentIndex(size_t part) const { return parentIndexes[part]; }
    // Positions in Parts(), every parent before its children.
    const std::vector<int>& PlacementOrder() const { return placementOrder; }
    // Null when there is no such clip.
    const AnimationClip* FindAnimation(std::string_view name) const;

private:
    void ResolveParents();

    std::vector<SkeletonPart> parts;
    std::vector<AnimationClip> clips;
    std::vector<int> parentIndexes;
    std::vector<int> placementOrder;
};
