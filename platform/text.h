#pragma once

#include "platform/text/Format.h"
