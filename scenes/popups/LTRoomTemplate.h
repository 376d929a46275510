/*
 * Gives access to the prefab of the single room popup.
 */
#pragma once

#include "home/popups/PopupLTRoom.h"

Prefab<PopupLTRoom> LTRoomTemplate();
