#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files by path. Nothing here throws or logs: the caller knows what a failure means.
namespace Files {

// The whole file; nothing when it is missing or no plain file. Below the data folder a read goes through its own
// folder and follows no link, since the player's folder must not lead elsewhere; the shipped content may be installed
// through links, which are followed.
std::optional<std::string> Read(const std::string& path);
// Makes the missing folders and replaces the file in one step, so a reader never sees half of it. A link, a folder or
// a special file in the file's place, or in its draft's, is refused.
bool Write(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);
// Removes a file, or a folder with all it holds.
void Remove(const std::string& path);
std::string FolderOf(const std::string& path);

// The path of `name` below `folder`, for names that come from outside the game.
// Nothing when the name is empty or absolute, climbs with "..", or leads through a link.
std::optional<std::string> PathInside(const std::string& folder, const std::string& name);

}  // namespace Files
