#pragma once

#include "platform/ui.h"

namespace HomeFeatures::Profile {

class PopupProfile;

// One cell of the avatar grid.
class Avatar final : public Component {
public:
    // Set by the scene builder.
    RectTransform* _transform = nullptr;
    Image* image = nullptr;

    RectTransform& transform() const { return *_transform; }
    void Init(int index, SpritePtr sprite, PopupProfile* popup);
    void OnClick();

protected:
    void OnValidate() override;

private:
    int index = 0;
    PopupProfile* popup = nullptr;
};

}  // namespace HomeFeatures::Profile
