#pragma once

#include "platform/engine.h"

// The test banner: a strip across the bottom of the screen. Private to the platform.
class TestBannerStrip final : public Component {
public:
    static TestBannerStrip& Open(float height, Color background);
};
