/*
 * Builds the ad objects under one root, starts them and steps the world past loading and showing.
 * SpawnAdServices comes first, since the other two reach the managers through `Ins()`.
 */
#include "tests/support/SpawnAdServices.h"

#include "scenes/AdServices.h"
#include "scenes/AddChild.h"
#include "services/AnalyticsManager.h"
#include "services/AppReviewManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationManager.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int FramesToLoad = 4;

}  // namespace

void SpawnAdServices() {
    Transform& root = SceneObject::Create("AdServices").GetTransform();
    AddAdServices(root);
    AddChild<AppReviewManager>(root, "AppReviewManager");
}

void StartAdServices(TestWorld& world) {
    AnalyticsManager::Ins()->FetchRemoteConfigDone = true;
    AdsManager::Ins()->Init();
    world.Step(FramesToLoad);
}

// The advert must already count as showing, or the condition holds at once and no frame is
// stepped.
void SitThroughAdvert(TestWorld& world) {
    world.StepUntil([] { return !MediationManager::Ins()->ShowingInterstitialOrRewarded(); });
}
