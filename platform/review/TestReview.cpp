/*
 * Each function looks up the ReviewServer in the run's state afresh, and closing while no sheet is
 * open does nothing.
 */
#include "platform/review/TestReview.h"

#include "platform/review/ReviewServer.h"
#include "platform/review/TestReviewCard.h"

namespace TestReview {

ReviewScript& Script() { return RunState<ReviewServer>().script; }

const std::vector<std::string>& Calls() { return RunState<ReviewServer>().calls; }

bool IsOnScreen() { return static_cast<bool>(RunState<ReviewServer>().card); }

void Close() {
    if (IsOnScreen()) RunState<ReviewServer>().card->Close();
}

}  // namespace TestReview
