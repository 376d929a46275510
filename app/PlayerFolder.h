#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

// The folder that holds the player's data.
namespace PlayerFolder {

// $XDG_DATA_HOME/talvoren, else ~/.local/share/talvoren. Throws UsageError when there is no home either.
std::string Default();
// A new, empty folder among the system's temporary files. Throws std::runtime_error when none can be made.
std::string CreateFresh();
// Makes the folder when it is missing and holds it for this run alone, until the folder given back goes: two runs on
// one folder would each overwrite the other's progress. Throws std::runtime_error when another run holds it. Nothing
// when the folder cannot be opened, or a warning when its file system cannot hold it: the run plays on as it can.
std::optional<OwnFolder> Hold(const std::string& folder);
// The names of the game's own files and folders that are there.
std::vector<std::string> Contents(const std::string& folder);
// Removes what the game wrote there and nothing else, since the folder may be anybody's: a link as a link, and never
// what was kept aside. A file that stays is logged.
void Reset(const std::string& folder);
// Removes what the writes of runs that were killed left half done.
void RemoveStaleDrafts(const std::string& folder);

}  // namespace PlayerFolder
