/*
 * Each frame it sets the lower offset of its rectangle to the banner's height, or to 0 when no
 * space is kept.
 */
#include "services/ads/BannerSpace.h"

#include "services/ads/AdsManager.h"
#include "services/ads/MediationManager.h"

void BannerSpace::Update() {
    const auto mediation = MediationManager::Ins();
    const bool isKept = mediation && (mediation->IsBannerShown() || (isKeptAhead && IsBannerDue()));
    const float bottom = isKept ? mediation->BannerHeight() : 0;
    RectTransform& rect = GetRectTransform();
    const Vector2 offset = rect.OffsetMin();
    // Written on a change alone, so a steady banner leaves the layout untouched.
    if (offset.y != bottom) rect.SetOffsetMin({offset.x, bottom});
}

bool BannerSpace::IsBannerDue() const {
    const auto ads = AdsManager::Ins();
    return ads && ads->AdsEnabled && !ads->AdsRemoved();
}
