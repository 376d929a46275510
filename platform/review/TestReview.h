#pragma once

#include <string>
#include <vector>

#include "platform/review/ReviewManager.h"

// How the review stand-in answers. Frames starts from the setting "review.frames".
struct ReviewScript {
    ReviewErrorCode RequestError = ReviewErrorCode::NoError;
    ReviewErrorCode LaunchError = ReviewErrorCode::NoError;
    int Frames = 3;
    // Whether the rating sheet goes away by itself, as it does when there is no window.
    bool ClosesItself = true;
};

// The controls of the review stand-in, for tests and tools.
namespace TestReview {

ReviewScript& Script();
// Every call of this run: "RequestReviewFlow", "LaunchReviewFlow".
const std::vector<std::string>& Calls();
bool IsOnScreen();
// As the sheet's buttons do.
void Close();

}  // namespace TestReview
