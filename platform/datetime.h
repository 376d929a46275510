#pragma once

#include "platform/datetime/DateTime.h"
#include "platform/datetime/DeviceClock.h"
#include "platform/datetime/TimeSpan.h"
