#pragma once

#include "platform/engine.h"

// Keeps the bottom edge of its rectangle on the banner's top while the banner shows, so nothing the player needs lies
// under it.
class BannerSpace final : public Component {
public:
    // Set by the scene builder: keep the space from the start while a banner is still to come, for a screen that
    // shows before it and would jump when it came.
    bool isKeptAhead = false;

protected:
    void Update() override;

private:
    bool IsBannerDue() const;
};
