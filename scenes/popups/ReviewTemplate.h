/*
 * Declares the function that gives the rating popup's prefab.
 */
#pragma once

#include "home/popups/PopupReview.h"

Prefab<PopupReview> ReviewTemplate();
