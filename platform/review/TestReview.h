#pragma once

#include <string>
#include <vector>

#include "platform/review/ReviewManager.h"

// How the review stand-in answers. Seconds starts from the setting "review.seconds".
struct ReviewScript {
    ReviewErrorCode RequestError = ReviewErrorCode::NoError;
    ReviewErrorCode LaunchError = ReviewErrorCode::NoError;
    double Seconds = 0.05;  // a few frames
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
