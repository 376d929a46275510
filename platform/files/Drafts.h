#pragma once

#include <string>
#include <string_view>

#include "platform/files/OwnFolder.h"

// The drafts "<name>.part<pid>" that a write makes beside its file and renames into place, and that a kill leaves.
namespace Drafts {

// This process's draft of the file `name`.
std::string NameFor(std::string_view name);
// Whether the name is a draft, of a process that is gone or that is no run of this program.
bool IsStale(std::string_view name);
// Removes the stale drafts of the file `name` that lie beside it, or, when `name` is a folder, every one below it.
void RemoveStale(const OwnFolder& folder, std::string_view name);

}  // namespace Drafts
