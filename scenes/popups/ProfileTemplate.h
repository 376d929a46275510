/*
 * Declares the function that gives the profile popup's prefab.
 */
#pragma once

#include "home/features/profile/PopupProfile.h"

Prefab<HomeFeatures::Profile::PopupProfile> ProfileTemplate();
