#pragma once

#include "platform/input/Input.h"
#include "platform/input/InputInjection.h"
