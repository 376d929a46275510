/*
 * Gives access to the prefab of the hint offer popup.
 */
#pragma once

#include "home/popups/PopupMoreHint.h"

Prefab<PopupMoreHint> MoreHintTemplate();
