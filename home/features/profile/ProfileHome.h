#pragma once

#include "platform/engine.h"

namespace HomeFeatures::Profile {

// The home screen's avatar button. It shows and does nothing yet.
class ProfileHome final : public Component {
public:
    void Init() {}
};

}  // namespace HomeFeatures::Profile
