/*
 * Reads and steers the `AppOpenServer` of the current run, the same one the adverts use, so script
 * changes affect queued calls that have not run yet.
 */
#include "platform/appopen/TestAppOpenAds.h"

#include "platform/ads/TestAdvertCard.h"
#include "platform/appopen/AppOpenServer.h"

namespace TestAppOpenAds {

AdScript& Script() { return RunState<AppOpenServer>().script; }

const std::vector<std::string>& Calls() { return RunState<AppOpenServer>().calls; }

bool IsOnScreen() { return static_cast<bool>(RunState<AppOpenServer>().card); }

void Close() {
    if (IsOnScreen()) RunState<AppOpenServer>().card->Close();
}

}  // namespace TestAppOpenAds
