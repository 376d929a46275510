#pragma once

#include "platform/review/ReviewManager.h"
#include "platform/review/TestReview.h"
