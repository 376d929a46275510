#pragma once

#include "core/SingletonComponent.h"

// Asks the platform's review service for its rating sheet. It does nothing yet.
class AppReviewManager final : public SingletonComponent<AppReviewManager> {
public:
    // The automatic request, made once per install.
    void Review() {}
};
