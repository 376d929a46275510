#pragma once

#include "platform/appopen/AppOpenAd.h"
#include "platform/appopen/TestAppOpenAds.h"
