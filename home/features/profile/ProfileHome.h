#pragma once

#include <memory>

#include "home/features/profile/AvatarConfig.h"
#include "platform/ui.h"

namespace HomeFeatures::Profile {

// The home screen's avatar button, which opens the profile.
class ProfileHome final : public Component {
public:
    // Set by the scene builder.
    Image* avatarImage = nullptr;
    std::shared_ptr<const AvatarConfig> avatarConfig;

    void Init() { Refresh(); }
    void Refresh();
    void OnClick();
};

}  // namespace HomeFeatures::Profile
