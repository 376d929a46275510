#pragma once

#include <string>

#include "platform/math/Vector2.h"

// The running application. Folders have no trailing slash.
namespace Application {

const std::string& DataFolder();
const std::string& ContentFolder();
// A path relative to the content folder made whole; an absolute one stays.
std::string ContentPath(const std::string& path);
bool IsHeadless();
bool IsDevelopmentBuild();

// Frames per second that the window runner keeps to; 0 or less is no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Asks the runner to end the run after this frame.
void RequestQuit();
bool IsQuitRequested();

// Sends the pause (true) or resume (false) notice to every active component.
void NotifyPause(bool paused);

}  // namespace Application

// The logical screen, in pixels from the bottom left.
namespace Screen {

int Width();
int Height();
Vector2 Size();

}  // namespace Screen
