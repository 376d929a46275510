#pragma once

#include <string>

// The folder that holds the player's data.
namespace PlayerFolder {

// $XDG_DATA_HOME/talvoren, else ~/.local/share/talvoren. Throws UsageError when there is no home either.
std::string Default();
// Removes what the game wrote there and nothing else, since the folder may be anybody's.
// Throws std::runtime_error when a file stays.
void Reset(const std::string& folder);

}  // namespace PlayerFolder
