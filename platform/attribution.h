#pragma once

#include "platform/attribution/Attribution.h"
