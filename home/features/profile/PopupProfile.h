#pragma once

#include <memory>
#include <vector>

#include "home/features/profile/AvatarConfig.h"
#include "shell/popups/AnimatedPopup.h"

class Image;
class InputField;

namespace HomeFeatures::Profile {

class Avatar;

// Where the player edits the name and picks an avatar from the grid. Both are stored at once.
class PopupProfile final : public AnimatedPopup {
public:
    // Set by the scene builder.
    Image* selectedAvatarImage = nullptr;
    InputField* nameInputField = nullptr;
    RectTransform* selectTransform = nullptr;  // the selection frame
    std::shared_ptr<const AvatarConfig> avatarConfig;
    std::vector<Avatar*> avatars;  // one cell per thumbnail

    void Open() override;
    // Runs the completion action first, then plays the close animation.
    void Close() override;
    void OnClickClose() { Close(); }
    void Refresh();
    void OnSelectAvatar(int index);
    // Bound to the end of editing of the name field: an empty field gets the stored name back.
    void OnEndEditName();
};

}  // namespace HomeFeatures::Profile
