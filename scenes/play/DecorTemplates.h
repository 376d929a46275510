#pragma once

#include <vector>

#include "platform/engine.h"

class Env;

// The room decor that brings its own behaviour, by the names that the rooms' decor entries give:
// "Cloud" (a far cloud that drifts), "Comment" (a bubble to tap), "Like" (a heart to tap) and "Sparkles".
std::vector<Prefab<Env>> DecorTemplates(int decorOrder);
