#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine.h"

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow, InvalidRequest };

// The error's name, as a log line gives it.
std::string ToString(ReviewErrorCode error);

// What the service needs to launch its rating sheet once.
struct ReviewInfo {
    int Id = 0;
};

// A request or a launch under way. It completes on the frame thread, a few frames after it began.
class ReviewOperation {
public:
    bool IsDone() const { return isDone; }
    ReviewErrorCode Error() const { return error; }
    // The review information that a request received.
    const std::optional<ReviewInfo>& Result() const { return result; }

    void Complete(ReviewErrorCode outcome, std::optional<ReviewInfo> info = std::nullopt);

private:
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> result;
};

// A client of the platform's in-app review service, standing in for it. Whether the sheet shows is its own choice.
class ReviewManager {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    // Without review information the launch fails.
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(std::optional<ReviewInfo> info);
};
