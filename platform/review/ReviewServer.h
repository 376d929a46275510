#pragma once

#include <string>
#include <vector>

#include "platform/review/TestReview.h"

class TestReviewCard;

// The state behind ReviewManager and TestReview. Private to the platform.
struct ReviewServer {
    ReviewServer();

    ReviewScript script;
    std::vector<std::string> calls;
    int nextInfoId = 1;
    Ref<TestReviewCard> card;
};
