#pragma once

#include "platform/log/Log.h"
#include "platform/log/LogFile.h"
