#pragma once

#include <string>

#include "platform/engine/Event.h"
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

// Sends the pause (true) or resume (false) notice to every active component. The window runner sends it on losing or
// regaining focus and on minimising or restoring; tests send it themselves.
void NotifyPause(bool paused);
// What the SDKs hear of it: true once the pause notices are out, false before the resume notices.
Event<bool>& BackgroundChanged();

}  // namespace Application

// The logical screen, in pixels from the bottom left.
namespace Screen {

int Width();
int Height();
Vector2 Size();

}  // namespace Screen
