#include "platform/ads/TestBannerStrip.h"

#include "platform/sdk/SdkCard.h"
#include "platform/ui.h"

using namespace SdkCard;

TestBannerStrip& TestBannerStrip::Open(float height, Color background) {
    auto& strip = SdkCard::Open<TestBannerStrip>("TestBanner");
    Image& fill = AddFill(strip.GetTransform(), "Banner", background);
    fill.GetRectTransform().SetAnchors({0, 0}, {1, 0});
    fill.GetRectTransform().SetPivot({0.5f, 0});
    fill.GetRectTransform().SetSizeDelta({0, height});
    // A press on a test banner would lead nowhere, so it reaches whatever lies under it.
    fill.SetRaycastTarget(false);
    Label& text = AddLine(fill.GetTransform(), "Test banner", {0, 0}, height * 0.3f, Muted);
    text.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    return strip;
}
