#pragma once

#include "platform/tasks/Routine.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Wait.h"
