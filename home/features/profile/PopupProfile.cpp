/*
 * Fills the avatar grid and redraws the popup from ProfilePref, which holds the name and the
 * chosen avatar. Open hands the cells their index, thumbnail and this popup; a pick goes through
 * OnSelectAvatar, which writes the preference and has Refresh draw from it.
 */
#include "home/features/profile/PopupProfile.h"

#include "core/DeferredCallExtensions.h"
#include "home/features/profile/Avatar.h"
#include "home/features/profile/ProfilePref.h"
#include "platform/textinput.h"
#include "platform/ui.h"

namespace HomeFeatures::Profile {

void PopupProfile::Open() {
    Popup::Open();
    const auto& thumbnails = avatarConfig->AvatarSprites;
    // Stops at the shorter list: with 8 cells and 6 thumbnails the last two cells get no Init.
    for (size_t i = 0; i < avatars.size() && i < thumbnails.size(); ++i) {
        avatars[i]->Init(static_cast<int>(i), thumbnails[i], this);
    }
    openAnimator->InitAndPlay();
    DeferredCallExtensions::InvokeNextFrame(this, [this] { Refresh(); });
}

void PopupProfile::Close() {
    RunOnClose();
    PlayClose();
}

void PopupProfile::Refresh() {
    const ProfilePref& pref = ProfilePref::Ins();
    nameInputField->SetText(pref.Name);
    const int index = avatarConfig->ValidIndex(pref.AvatarIndex);
    selectedAvatarImage->SetSprite(avatarConfig->MainSprite(index));
    // With fewer cells than avatars the index may have no cell. The large picture is set by now,
    // and the frame stays where it was.
    if (index >= std::ssize(avatars)) return;
    selectTransform->SetParent(&avatars[index]->transform(), false);
    selectTransform->SetAsFirstSibling();
    selectTransform->SetAnchoredPosition({0, 0});
}

void PopupProfile::OnSelectAvatar(int index) {
    ProfilePref::Ins().AvatarIndex = index;
    Refresh();
}

void PopupProfile::OnEndEditName() {
    const std::string& text = nameInputField->Text();
    if (text.empty()) {
        nameInputField->SetText(ProfilePref::Ins().Name);
        return;
    }
    ProfilePref::Ins().Name = text;
}

}  // namespace HomeFeatures::Profile
