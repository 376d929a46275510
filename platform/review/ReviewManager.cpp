/*
 * Plays a review flow from a script: each request or launch is logged in the shared ReviewServer
 * and returns an operation at once, which SdkQueue completes later. A launch either opens a card,
 * whose callback completes the operation, or ends after the scripted delay.
 */
#include "platform/review/ReviewManager.h"

#include "platform/review/ReviewServer.h"
#include "platform/review/TestReviewCard.h"
#include "platform/sdk/SdkQueue.h"
#include "platform/settings.h"

namespace {

ReviewServer& Server() { return RunState<ReviewServer>(); }

}  // namespace

std::string ToString(ReviewErrorCode error) {
    switch (error) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    }
    return "Unknown";
}

ReviewServer::ReviewServer() {
    script.Seconds = Settings::GetFloat("review.seconds");
    // A headless run takes the timed path in LaunchReviewFlow and opens no card.
    script.ClosesItself = Application::IsHeadless();
}

void ReviewOperation::Complete(ReviewErrorCode outcome, std::optional<ReviewInfo> info) {
    isDone = true;
    error = outcome;
    result = info;
}

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    ReviewServer& server = Server();
    server.calls.push_back("RequestReviewFlow");
    auto operation = std::make_shared<ReviewOperation>();
    // The callback shares ownership of the operation, so it survives a caller that lets go of it.
    // RequestError is read when the delay ends, so a change made while waiting still counts, and
    // an id is used up only on success.
    SdkQueue::PostAfter(server.script.Seconds, [operation, &server] {
        const ReviewErrorCode error = server.script.RequestError;
        if (error != ReviewErrorCode::NoError) return operation->Complete(error);
        operation->Complete(error, ReviewInfo{server.nextInfoId++});
    });
    return operation;
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(std::optional<ReviewInfo> info) {
    ReviewServer& server = Server();
    server.calls.push_back(info ? "LaunchReviewFlow" : "LaunchReviewFlow without review information");
    auto operation = std::make_shared<ReviewOperation>();
    // Missing information outweighs the scripted error. Unlike in a request, the outcome is fixed
    // here, at the call.
    const ReviewErrorCode error = info ? server.script.LaunchError : ReviewErrorCode::InvalidRequest;
    const auto complete = [operation, error] { operation->Complete(error); };
    // One sheet at a time; a launch while it is up ends without showing another.
    if (error == ReviewErrorCode::NoError && !server.script.ClosesItself && !server.card) {
        server.card = &TestReviewCard::Open([complete] { SdkQueue::Post(complete); });
    } else {
        // A launch while a card is up also lands here, and still reports NoError.
        SdkQueue::PostAfter(server.script.Seconds, complete);
    }
    return operation;
}
