#pragma once

#include "platform/content/Content.h"
#include "platform/content/ContentReference.h"
