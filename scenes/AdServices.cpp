#include "scenes/AdServices.h"

#include "platform/settings.h"
#include "scenes/AddChild.h"
#include "scenes/kit.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/MediationManager.h"

namespace {

// What the remote configuration serves, for a run in which it never arrives: interstitials after every second win
// from the fourth level on, never closer than 30 s apart nor within 5 s of the start of a rewarded advert (so never
// straight after a short one); an app-open advert on every launch but the first and on coming back to the game.
constexpr InterstitialConfig ShippedInterstitialPolicy{.ShowOnWinEnableLevel = false,
                                                       .EnableLevel = 3,
                                                       .InterstitialCappingMin = 30,
                                                       .InterstitialCappingMax = 90,
                                                       .RewardedCapping = 5,
                                                       .WinCount = 2,
                                                       .LoseCount = 1,
                                                       .BackHomeCount = 2};
constexpr AppOpenConfig ShippedAppOpenPolicy{
    .ShowOnSwitch = true, .ShowOnOpen = AppOpenConfig::OnLaterOpens, .Capping = 30};

SceneObject& AddNotLoadedNotice(Canvas& canvas) {
    Image& notice = Kit::AddImage(canvas, Arts::Rounded, Kit::At({}, {780, 170}), Style::Ink);
    notice.Object().SetName("AdNotLoadedYet");
    Kit::AddImage(notice, Arts::Advert, Kit::At({90, 0}, 100, Anchor::Left));
    Kit::AddText(notice, "No advert is ready yet.\nTry again in a moment!", Kit::Stretch(160, 16, 30, 16),
                 Style::FontSize::Body, Style::Cream);
    return notice.Object();
}

void AddMediation(Transform& root) {
    auto& mediation = AddChild<MediationManager>(root, "MediationManager");
    mediation.showMediationDebugger = Settings::GetBool("ads.mediation_debugger");
    mediation.adUnitId = {.Interstitial = Settings::GetString("ads.unit.interstitial"),
                          .Rewarded = Settings::GetString("ads.unit.rewarded"),
                          .Banner = Settings::GetString("ads.unit.banner"),
                          .Mrec = Settings::GetString("ads.unit.mrec")};
    mediation.bannerColor = Style::Ink;
    Canvas& canvas = Kit::AddOverlayCanvas(&mediation.GetTransform(), "CanvasAds", Style::SortingOrder::Adverts);
    mediation.canvas = &canvas;
    mediation.canvasRect = &canvas.GetRectTransform();
    mediation.safeAreaRect = &Kit::AddRect(canvas, "SafeArea");
    mediation.blocker = &Kit::AddBlocker(canvas, "AdBlocker", Style::Backdrop).Object();
    mediation.blocker->SetActive(false);
    mediation.adNotLoadedYet = &AddNotLoadedNotice(canvas);
    mediation.adNotLoadedYet->SetActive(false);
}

void AddAppOpen(Transform& root) {
    auto& appOpen = AddChild<AppOpenAdManager>(root, "AppOpenAdManager");
    appOpen.useAppOpenAdTestId = Settings::GetBool("appopen.use_test_unit");
    appOpen.adUnitId = {.AppOpen = Settings::GetString("appopen.unit"),
                        .AppOpenTestId = Settings::GetString("appopen.unit_test")};
}

}  // namespace

void AddAdServices(Transform& root) {
    const BuildScope scope;
    auto& ads = AddChild<AdsManager>(root, "AdsManager");
    ads.InterstitialConfig = ShippedInterstitialPolicy;
    ads.AppOpenConfig = ShippedAppOpenPolicy;
    AddMediation(root);
    AddAppOpen(root);
}
