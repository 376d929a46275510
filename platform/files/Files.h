#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files by path. Nothing here throws or logs: the caller knows what a failure means.
namespace Files {

// The whole file; nothing when it is missing, a link, or no plain file.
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
