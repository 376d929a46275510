#pragma once

#include "platform/share/ShareSheet.h"
