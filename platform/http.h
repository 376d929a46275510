#pragma once

#include "platform/http/Http.h"
#include "platform/http/HttpTransfer.h"
