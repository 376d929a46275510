#pragma once

#include "platform/haptics/Haptics.h"
