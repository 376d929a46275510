#pragma once

#include "platform/settings/Settings.h"
