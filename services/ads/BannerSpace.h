#pragma once

#include "platform/engine.h"

// Keeps the bottom edge of its rectangle on the banner's top while the banner shows, so nothing the player needs lies
// under it.
class BannerSpace final : public Component {
protected:
    void Update() override;
};
