#pragma once

#include "shell/popups/PopupsContainer.h"

// The template of every popup of the game.
PopupsContainer PopupTemplates();
