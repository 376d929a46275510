/*
 * Loads a numbered run of avatar sprites and puts each one into both lists of a new config, so an
 * index means the same avatar in either list.
 */
#include "scenes/home/AvatarArt.h"

#include <string>

namespace {

// As many as the content generator draws.
constexpr int AvatarCount = 8;

}  // namespace

std::shared_ptr<const HomeFeatures::Profile::AvatarConfig> AvatarArt() {
    auto config = std::make_shared<HomeFeatures::Profile::AvatarConfig>();
    for (int i = 0; i < AvatarCount; ++i) {
        const SpritePtr sprite = Sprite::Load("avatars/avatar_" + std::to_string(i) + ".svg");
        config->MainAvatarSprites.push_back(sprite);
        config->AvatarSprites.push_back(sprite);
    }
    return config;
}
