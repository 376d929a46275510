#pragma once

#include "platform/files/Files.h"
