#pragma once

#include "shell/popups/UIManager.h"
#include "shell/transitions/LoadSceneManager.h"

// The popup manager with its popup layer and its input blocker, each on an overlay canvas under the root.
UIManager& AddUIManager(Transform& root, PopupsContainer popups);
// The scene loader with the iris transition, on an overlay canvas under the root.
LoadSceneManager& AddLoadSceneManager(Transform& root);
