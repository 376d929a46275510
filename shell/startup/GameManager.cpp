/*
 * Applies both settings once, on waking, after the base class has run its own Awake.
 */
#include "shell/startup/GameManager.h"

#include "platform/input.h"

void GameManager::Awake() {
    SingletonComponent::Awake();
    Application::SetTargetFrameRate(TargetFrameRate);
    Input::SetMultiTouchEnabled(true);
}
