/*
 * Declares the function that gives the settings popup's prefab.
 */
#pragma once

#include "home/popups/PopupSettings.h"

Prefab<PopupSettings> SettingsTemplate();
