#pragma once

#include "platform/gizmos/Gizmos.h"
