#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The side file in which the kill test's child reports its saves, one line each: "making {...}" once the records
// are set in the store and before it writes them, "made {...}" once a save is committed. The object maps each
// record's key to its text, or to null when the store does not hold it.
namespace SaveReport {

using Records = std::map<std::string, std::optional<std::string>>;

// No record stored at all.
Records None();
// The stored records as the store holds them in memory.
Records InStore();
std::string Line(const char* kind, const Records& records);

// The saves the store may hold after a kill: the last one made, then any being made after it.
std::vector<Records> Candidates(const std::string& sideFile);

}  // namespace SaveReport
