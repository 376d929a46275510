#include "tests/support/SpawnAdServices.h"

#include "scenes/AdServices.h"
#include "services/AnalyticsManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationManager.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int FramesToLoad = 4;

}  // namespace

void SpawnAdServices() { AddAdServices(SceneObject::Create("AdServices").GetTransform()); }

void StartAdServices(TestWorld& world) {
    AnalyticsManager::Ins()->FetchRemoteConfigDone = true;
    AdsManager::Ins()->Init();
    world.Step(FramesToLoad);
}

void SitThroughAdvert(TestWorld& world) {
    world.StepUntil([] { return !MediationManager::Ins()->ShowingInterstitialOrRewarded(); });
}
