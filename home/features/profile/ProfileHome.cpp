/*
 * Shows the stored avatar on the home button and redraws it when the popup that it opened runs its
 * completion action.
 */
#include "home/features/profile/ProfileHome.h"

#include "home/features/profile/PopupProfile.h"
#include "home/features/profile/ProfilePref.h"
#include "shell/popups/UIManager.h"

namespace HomeFeatures::Profile {

void ProfileHome::Refresh() { avatarImage->SetSprite(avatarConfig->MainSprite(ProfilePref::Ins().AvatarIndex)); }

void ProfileHome::OnClick() {
    const Ref<PopupProfile> popup = UIManager::Ins()->Open<PopupProfile>();
    if (popup)
        popup->OnClose([self = Ref(this)] {
            // Tested again at closing time, as this button may be gone by then.
            if (self) self->Refresh();
        });
}

}  // namespace HomeFeatures::Profile
