#pragma once

#include "platform/physics/ColliderShapes.h"
