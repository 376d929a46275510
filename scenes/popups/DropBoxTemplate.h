/*
 * Gives access to the prefab of the surprise box popup.
 */
#pragma once

#include "home/popups/PopupDropBox.h"

Prefab<PopupDropBox> DropBoxTemplate();
