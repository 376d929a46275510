/*
 * Declares the function that gives the revive popup's prefab.
 */
#pragma once

#include "home/popups/PopupRevive.h"

Prefab<PopupRevive> ReviveTemplate();
