/*
 * Logs each share request and keeps it in the run's state, where Requests reads the list back in
 * order.
 */
#include "platform/share/ShareSheet.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {

struct ShareLog {
    std::vector<ShareRequest> requests;
};

}  // namespace

void ShareSheet::Open(ShareRequest request) {
    // Logged before the move below, which may leave the request's strings empty.
    Log::Info(Format("Sharing {0} with the text: {1}", request.FilePath, request.Text));
    RunState<ShareLog>().requests.push_back(std::move(request));
}

const std::vector<ShareRequest>& ShareSheet::Requests() { return RunState<ShareLog>().requests; }
