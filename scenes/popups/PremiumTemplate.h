/*
 * Declares the function that gives the premium sticker popup's prefab.
 */
#pragma once

#include "home/popups/PopupPremium.h"

Prefab<PopupPremium> PremiumTemplate();
