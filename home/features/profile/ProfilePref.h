#pragma once

#include <string>

#include "core/records/PrefBase.h"

namespace HomeFeatures::Profile {

// The player's display name and avatar.
class ProfilePref : public PrefBase<ProfilePref> {
public:
    static constexpr const char* FullName = "HomeFeatures.Profile.ProfilePref";

    int AvatarIndex = 0;
    std::string Name;  // free text, kept whole

    void Members(auto& visit) {
        visit("AvatarIndex", AvatarIndex);
        visit("Name", Name);
    }

protected:
    void Init() override { Name = "User6819"; }
};

}  // namespace HomeFeatures::Profile
