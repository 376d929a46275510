#pragma once

#include <string>
#include <vector>

struct ShareRequest {
    std::string FilePath;
    std::string Subject;
    std::string Title;
    std::string Text;
};

// Stands in for the device's share sheet: it logs what would be shared.
namespace ShareSheet {

void Open(ShareRequest request);
// Every request of this run, oldest first.
const std::vector<ShareRequest>& Requests();

}  // namespace ShareSheet
