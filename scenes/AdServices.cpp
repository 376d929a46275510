#include "scenes/AdServices.h"

#include "scenes/kit.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationManager.h"

namespace {

SceneObject& AddNotLoadedNotice(Canvas& canvas) {
    Image& notice = Kit::AddImage(canvas, Arts::Card, Kit::At({0, 0}, {820, 150}));
    notice.Object().SetName("AdNotLoadedYet");
    Kit::AddImage(notice, Arts::Advert, Kit::At({90, 5}, 100, Anchor::Left));
    Kit::AddText(notice, "No advert is ready yet.\nTry again in a moment!", Kit::Stretch(160, 22, 30, 12));
    return notice.Object();
}

}  // namespace

void AddAdServices(Transform& root) {
    const BuildScope scope;
    SceneObject::Create("AdsManager", &root).AddComponent<AdsManager>();

    auto& mediation = SceneObject::Create("MediationManager", &root).AddComponent<MediationManager>();
    mediation.adUnitId = {.Interstitial = "test-interstitial", .Rewarded = "test-rewarded"};
    Canvas& canvas = Kit::AddOverlayCanvas(&mediation.GetTransform(), "CanvasAds", Style::SortingOrder::Adverts);
    mediation.blocker = &Kit::AddBlocker(canvas, "AdBlocker", Style::Backdrop).Object();
    mediation.blocker->SetActive(false);
    mediation.adNotLoadedYet = &AddNotLoadedNotice(canvas);
    mediation.adNotLoadedYet->SetActive(false);
}
