#pragma once

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
