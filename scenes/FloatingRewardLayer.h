#pragma once

#include "platform/engine.h"

// Adds FloatingRewardManager, on a canvas above the popups, under the managers' root.
void AddFloatingRewardLayer(Transform& root);
