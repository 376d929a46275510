/*
 * Gives access to the prefab of the lost connection popup.
 */
#pragma once

#include "shell/connectivity/PopupNoInternet.h"

Prefab<PopupNoInternet> NoInternetTemplate();
