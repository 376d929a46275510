#pragma once

#include "platform/ads/AdMediation.h"
#include "platform/ads/TestAdverts.h"
#include "platform/sdk/SdkQueue.h"
