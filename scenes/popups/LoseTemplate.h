/*
 * Gives access to the prefab of the failed level popup.
 */
#pragma once

#include "home/popups/PopupLose.h"

Prefab<PopupLose> LoseTemplate();
