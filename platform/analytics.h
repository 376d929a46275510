#pragma once

#include "platform/analytics/Analytics.h"
