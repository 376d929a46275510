/*
 * Gives access to the prefab of the room download popup.
 */
#pragma once

#include "home/popups/PopupDownloadLevel.h"

Prefab<PopupDownloadLevel> DownloadLevelTemplate();
