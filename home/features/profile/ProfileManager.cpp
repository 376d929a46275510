/*
 * Answers queries about avatar and name straight from ProfilePref and the avatar lists and keeps
 * no copy, so a change made in the profile popup shows in the next call.
 */
#include "home/features/profile/ProfileManager.h"

#include "home/features/profile/ProfilePref.h"
#include "platform/log.h"
#include "platform/random.h"

namespace HomeFeatures::Profile {

// Bad lists are only reported and the component stays in use, so the getters test for a missing
// config themselves.
void ProfileManager::Awake() {
    SingletonComponent::Awake();
    if (!avatarConfig || avatarConfig->AvatarSprites.empty() ||
        avatarConfig->AvatarSprites.size() != avatarConfig->MainAvatarSprites.size()) {
        Log::Error("The avatar pictures are missing or their two lists differ in length");
    }
}

SpritePtr ProfileManager::GetAvatarSprite(int index) const {
    return avatarConfig ? avatarConfig->Thumbnail(index) : nullptr;
}

SpritePtr ProfileManager::GetCurrentAvatarSprite() const { return GetAvatarSprite(ProfilePref::Ins().AvatarIndex); }

std::string ProfileManager::GetCurrentName() const { return ProfilePref::Ins().Name; }

int ProfileManager::GetRandomAvatarIndex() const {
    return avatarConfig ? Random::Range(0, static_cast<int>(avatarConfig->AvatarSprites.size())) : 0;
}

}  // namespace HomeFeatures::Profile
