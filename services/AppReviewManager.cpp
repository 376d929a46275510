/*
 * Asks for the platform's review dialog in two routines: one requests the review information, the
 * other waits for it and launches the dialog. They meet through reviewInfo and readyToLaunch. The
 * stored rate keeps Review from running twice, also across runs.
 */
#include "services/AppReviewManager.h"

#include "platform/prefs.h"

void AppReviewManager::Review() {
    Log::Info("AppReviewManager Review");
    // The rate reads as -1 until one is stored, so 0 or more means that Review has already run.
    if (!IsEnabled || Rate() >= 0) return;
    // Stored and saved before the routines start, so even a failed request counts as asked.
    SetRate(0);
    StartRoutine(RequestReviewRoutine());
    StartRoutine(LaunchReviewRoutine());
}

Routine AppReviewManager::RequestReviewRoutine() {
    reviewManager = std::make_unique<ReviewManager>();
    const std::shared_ptr<ReviewOperation> request = reviewManager->RequestReviewFlow();
    const WaitUntil answered([request] { return request->IsDone(); });
    co_await answered;
    if (request->Error() != ReviewErrorCode::NoError) {
        Log::Error(ToString(request->Error()));
        co_return;
    }
    reviewInfo = request->Result();
    readyToLaunch = true;
}

// Waiting for the information itself, not only for the first request's success: a launch drops it.
Routine AppReviewManager::LaunchReviewRoutine() {
    // readyToLaunch stays true after the first success, so reviewInfo is what holds back a second
    // launch until a new request has delivered.
    const WaitUntil holdsReviewInfo([this] { return readyToLaunch && reviewInfo; });
    co_await holdsReviewInfo;
    reviewing = true;
    const std::shared_ptr<ReviewOperation> launch = reviewManager->LaunchReviewFlow(reviewInfo);
    const WaitUntil launched([launch] { return launch->IsDone(); });
    co_await launched;
    co_await NextFrame{};
    // Dropped whatever the outcome, so each launch needs information of its own.
    reviewInfo.reset();
    reviewing = false;
    if (launch->Error() != ReviewErrorCode::NoError) Log::Error(ToString(launch->Error()));
}

void AppReviewManager::RequestReview() { StartRoutine(RequestReviewRoutine()); }

void AppReviewManager::LaunchReview() { StartRoutine(LaunchReviewRoutine()); }

int AppReviewManager::Rate() const { return Prefs::GetInt(Key, -1); }

void AppReviewManager::SetRate(int rate) {
    Prefs::SetInt(Key, rate);
    Prefs::Save();
}
