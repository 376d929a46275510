#pragma once

#include <vector>

#include "home/effects/StarAnim.h"

// Stars that twinkle out of step with one another.
class StarsAnim final : public Component {
public:
    // Set by the scene builder.
    std::vector<StarAnim*> stars;

protected:
    void OnEnable() override;
};
