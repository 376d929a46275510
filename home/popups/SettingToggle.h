#pragma once

#include "platform/engine.h"
#include "platform/render.h"

class Image;

// One on/off switch of the settings popup.
class SettingToggle final : public Component {
public:
    // Set by the scene builder.
    Image* bgImage = nullptr;
    SpritePtr bgOnSprite;
    SpritePtr bgOffSprite;
    SceneObject* onObj = nullptr;
    SceneObject* offObj = nullptr;

    void Set(bool isOn);
};
