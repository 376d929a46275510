#include "scenes/AdServices.h"

#include "scenes/AddChild.h"
#include "scenes/kit.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationManager.h"

namespace {

SceneObject& AddNotLoadedNotice(Canvas& canvas) {
    Image& notice = Kit::AddImage(canvas, Arts::Rounded, Kit::At({}, {780, 170}), Style::Ink);
    notice.Object().SetName("AdNotLoadedYet");
    Kit::AddImage(notice, Arts::Advert, Kit::At({90, 0}, 100, Anchor::Left));
    Kit::AddText(notice, "No advert is ready yet.\nTry again in a moment!", Kit::Stretch(160, 16, 30, 16),
                 Style::FontSize::Body, Style::Cream);
    return notice.Object();
}

}  // namespace

void AddAdServices(Transform& root) {
    const BuildScope scope;
    AddChild<AdsManager>(root, "AdsManager");

    auto& mediation = AddChild<MediationManager>(root, "MediationManager");
    mediation.adUnitId = {.Interstitial = "test-interstitial", .Rewarded = "test-rewarded"};
    Canvas& canvas = Kit::AddOverlayCanvas(&mediation.GetTransform(), "CanvasAds", Style::SortingOrder::Adverts);
    mediation.blocker = &Kit::AddBlocker(canvas, "AdBlocker", Style::Backdrop).Object();
    mediation.blocker->SetActive(false);
    mediation.adNotLoadedYet = &AddNotLoadedNotice(canvas);
    mediation.adNotLoadedYet->SetActive(false);
}
