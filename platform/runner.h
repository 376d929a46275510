#pragma once

#include "platform/runner/Runner.h"
