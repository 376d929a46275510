#pragma once

#include <memory>
#include <string>

#include "core/SingletonComponent.h"
#include "home/features/profile/AvatarConfig.h"

namespace HomeFeatures::Profile {

// Looks up the player's avatar and name.
class ProfileManager : public SingletonComponent<ProfileManager> {
public:
    // Set by the scene builder.
    std::shared_ptr<const AvatarConfig> avatarConfig;

    // The thumbnail; the first one, with a warning, for an index that is not an avatar.
    SpritePtr GetAvatarSprite(int index) const;
    SpritePtr GetCurrentAvatarSprite() const;
    std::string GetCurrentName() const;
    int GetRandomAvatarIndex() const;

protected:
    void Awake() override;
};

}  // namespace HomeFeatures::Profile
