/*
 * Shows one avatar picture and reports a click to the owning popup by index; without an owner the
 * click does nothing.
 */
#include "home/features/profile/Avatar.h"

#include "home/features/profile/PopupProfile.h"

namespace HomeFeatures::Profile {

void Avatar::OnValidate() {
    if (!_transform) _transform = &GetRectTransform();
}

void Avatar::Init(int cellIndex, SpritePtr sprite, PopupProfile* owner) {
    index = cellIndex;
    popup = owner;
    image->SetSprite(std::move(sprite));
}

void Avatar::OnClick() {
    if (popup) popup->OnSelectAvatar(index);
}

}  // namespace HomeFeatures::Profile
