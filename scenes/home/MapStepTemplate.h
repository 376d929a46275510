#pragma once

#include "platform/engine.h"

class LTStep;

// A step of the level map, with its room, stairs, badges and decorations. All copies share one pool.
Prefab<LTStep> MapStepTemplate();
