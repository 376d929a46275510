/*
 * Shows a star rating together with a medium rectangle advert, using separate open and close
 * animators while that advert is enabled. A star click only stores and paints the rating;
 * OnClickRate or OnClickClose then hands a value to the review manager and closes.
 */
#include "home/popups/PopupReview.h"

#include "platform/ui.h"
#include "services/AppReviewManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationManager.h"

bool PopupReview::IsMrecEnabled() const { return AdsManager::Ins()->MrecEnabled; }

void PopupReview::Open() {
    // Skips AnimatedPopup::Open, because the animator is chosen here.
    Popup::Open();
    (IsMrecEnabled() ? mrecOpenAnimator : openAnimator)->InitAndPlay();
    const auto review = AppReviewManager::Ins();
    review->StartRoutine(review->RequestReviewRoutine());
    MediationManager::Ins()->ShowMRecAboveBanner();
}

void PopupReview::OnClickStar(int rate) {
    rateUsGo->SetActive(false);
    submitGo->SetActive(true);
    currentRate = rate;
    // A rate of 3 lights images 0 to 2 and dims 3 and 4.
    for (int i = 0; i < Stars; ++i) starImages[i]->SetColor(i < rate ? enableColor : disableColor);
}

void PopupReview::OnClickRate() {
    const auto review = AppReviewManager::Ins();
    review->SetRate(currentRate);
    if (currentRate >= review->AcceptableRate) review->StartRoutine(review->LaunchReviewRoutine());
    Close();
}

void PopupReview::OnClickClose() {
    // Leaving without submitting is recorded as 0, whichever star was chosen.
    AppReviewManager::Ins()->SetRate(0);
    Close();
}

void PopupReview::Close() {
    MediationManager::Ins()->HideMRec();
    RunOnClose();
    PlayClose(*(IsMrecEnabled() ? mrecCloseAnimator : closeAnimator));
}
