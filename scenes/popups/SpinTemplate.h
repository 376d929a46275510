/*
 * Declares the function that gives the lucky spin popup's prefab.
 */
#pragma once

#include "home/features/lucky_spin/PopupSpin.h"

Prefab<HomeFeatures::LuckySpin::PopupSpin> SpinTemplate();
