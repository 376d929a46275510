/*
 * Declares one function, which returns the PopupWin prefab by value.
 */
#pragma once

#include "home/popups/PopupWin.h"

Prefab<PopupWin> WinTemplate();
