/*
 * Looks up avatar pictures by index, with avatar 0 as the fallback for both sizes.
 */
#include "home/features/profile/AvatarConfig.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/text.h"

namespace HomeFeatures::Profile {

int AvatarConfig::ValidIndex(int index) const {
    // With 6 large pictures and 5 thumbnails, index 5 falls back to 0 in both.
    const auto count = std::min(MainAvatarSprites.size(), AvatarSprites.size());
    if (index >= 0 && static_cast<size_t>(index) < count) return index;
    Log::Warning(Format("Avatar {0} is not one of the {1}; avatar 0 is shown", index, count));
    return 0;
}

namespace {

SpritePtr At(const std::vector<SpritePtr>& sprites, int index) {
    // Index 0 can still miss when a list is empty, which gives null.
    return index < std::ssize(sprites) ? sprites[index] : nullptr;
}

}  // namespace

SpritePtr AvatarConfig::MainSprite(int index) const { return At(MainAvatarSprites, ValidIndex(index)); }

SpritePtr AvatarConfig::Thumbnail(int index) const { return At(AvatarSprites, ValidIndex(index)); }

}  // namespace HomeFeatures::Profile
