#pragma once

#include "platform/random/Random.h"
#include "platform/random/RandomGenerator.h"
