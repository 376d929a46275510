#pragma once

#include "platform/log/KeptLines.h"
#include "platform/log/Log.h"
#include "platform/log/LogFile.h"
