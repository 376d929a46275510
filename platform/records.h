#pragma once

#include "platform/records/Json.h"
#include "platform/records/Records.h"
