#pragma once

// Everything screens and popups are built with.
#include "scenes/kit/Art.h"
#include "scenes/kit/Bursts.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/CurrencyWidgets.h"
#include "scenes/kit/GameTitle.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Placement.h"
#include "scenes/kit/PopupFrame.h"
#include "scenes/kit/ProgressBar.h"
#include "scenes/kit/RewardIcons.h"
#include "scenes/kit/Style.h"
#include "scenes/kit/Surfaces.h"
