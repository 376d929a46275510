#include "services/ads/BannerSpace.h"

#include "services/ads/MediationManager.h"

void BannerSpace::Update() {
    const auto mediation = MediationManager::Ins();
    const float bottom = mediation && mediation->IsBannerShown() ? mediation->BannerHeight() : 0;
    RectTransform& rect = GetRectTransform();
    const Vector2 offset = rect.OffsetMin();
    if (offset.y != bottom) rect.SetOffsetMin({offset.x, bottom});
}
