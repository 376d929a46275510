/*
 * Moves the game camera between its two heights by setting y alone.
 */
#include "shell/CameraManager.h"

#include "core/utils/TransformExtensions.h"

void CameraManager::Init() { TransformExtensions::SetPositionY(*cameraTransform, initPosY); }

void CameraManager::Preview() { TransformExtensions::SetPositionY(*cameraTransform, 0); }
