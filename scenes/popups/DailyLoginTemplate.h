/*
 * Gives access to the prefab of the daily login popup.
 */
#pragma once

#include "home/features/daily_login/PopupDailyLogin.h"

Prefab<HomeFeatures::DailyLogin::PopupDailyLogin> DailyLoginTemplate();
