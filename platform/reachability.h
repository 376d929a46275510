#pragma once

#include "platform/reachability/Reachability.h"
