#pragma once

#include <optional>
#include <string>

class Engine;

// Steps an engine until the game, SIGINT, SIGTERM or SIGHUP asks it to stop, or for `frames` frames. Every run ends
// with the quit notice.
namespace Runner {

// Whether the session has a desktop to open a window on.
bool HasDisplay();
// In a window, at the application's frame rate. Closing it quits; while it is minimised or out of focus the
// application counts as paused. Throws std::runtime_error when no window opens.
void RunWindow(Engine& engine, const std::string& title, std::optional<int> frames);
// As fast as it goes, drawing only what is read back.
void RunHeadless(Engine& engine, std::optional<int> frames);

}  // namespace Runner
