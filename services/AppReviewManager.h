#pragma once

#include <memory>
#include <optional>

#include "core/SingletonComponent.h"
#include "platform/review.h"

// Asks the platform's review service for its rating sheet, once per install by itself, and remembers in the
// preference store whether the player was asked and what the game's own review popup was given.
class AppReviewManager final : public SingletonComponent<AppReviewManager> {
public:
    static constexpr const char* Key = "Rate";

    // Set by the scene builder.
    bool IsEnabled = true;   // the automatic request is allowed
    int AcceptableRate = 4;  // the review popup's stars from which the store review is launched

    // The automatic request, made once per install.
    void Review();
    // Both run on this manager. The launch waits until a request has brought review information.
    Routine RequestReviewRoutine();
    Routine LaunchReviewRoutine();
    // Each starts its routine, for buttons bound in a scene.
    void RequestReview();
    void LaunchReview();

    // -1 never asked, 0 asked or the popup dismissed, 1 to 5 the popup's stars. Setting it saves at once.
    int Rate() const;
    void SetRate(int rate);
    // From the launch until one frame after it completed.
    bool Reviewing() const { return reviewing; }

private:
    bool readyToLaunch = false;
    std::unique_ptr<ReviewManager> reviewManager;
    std::optional<ReviewInfo> reviewInfo;
    bool reviewing = false;
};
