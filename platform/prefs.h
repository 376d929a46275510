#pragma once

#include "platform/prefs/Prefs.h"
