#pragma once

#include "platform/remoteconfig/RemoteConfig.h"
