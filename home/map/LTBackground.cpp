/*
 * Turns the map's scroll height into sky colours. BandIndex finds the band, and UpdateBackground
 * takes its two colours, mixes in those of the band below near the border, and passes the result
 * to the gradient and the fogs. The band width comes from LevelTree; without one the first band's
 * colours are used.
 */
#include "home/map/LTBackground.h"

#include <cmath>

#include "home/map/LevelTree.h"
#include "platform/render.h"

namespace {

// Far beyond any map; keeps the conversion to int defined for a wild scroll position.
constexpr float LastBand = 1e6f;

}  // namespace

void LTBackground::Awake() {
    if (starSkyImage) starSkyImage->SetMaterial(starSkyImage->GetMaterial()->Clone());
}

void LTBackground::OnValueChanged(Vector2 position) { UpdateBackground(position.y); }

int LTBackground::BandIndex(float y, float bandWidth) {
    if (!(bandWidth > 0) || !(y > 0)) return 0;
    return static_cast<int>(std::fmin(std::ceil(y / bandWidth), LastBand)) - 1;
}

void LTBackground::UpdateBackground(float y) {
    if (gradientColors.empty()) return;
    const float a = LevelTree::Ins() ? LevelTree::Ins()->ChangeBgStep() : 0.0f;
    const int i = BandIndex(y, a);
    const auto colorOf = [this](int band) -> const GradientColor& {
        return gradientColors[static_cast<size_t>(band) % gradientColors.size()];
    };
    Color top = colorOf(i).TopColor;
    Color bottom = colorOf(i).BotColor;
    const float blendLength = a * tweenStepPercent;
    if (i >= 1 && y < a * static_cast<float>(i) + blendLength && blendLength > 0) {
        // With a width of 0.25 and a share of 0.1 the blend is 0.025 long. At height 0.51, in band
        // 2 that starts at 0.5, t is 0.4.
        const float t = Mathf::Clamp01((y - a * static_cast<float>(i)) / blendLength);
        top = Mathf::Lerp(colorOf(i - 1).TopColor, top, t);
        bottom = Mathf::Lerp(colorOf(i - 1).BotColor, bottom, t);
    }
    if (gradientBackground) gradientBackground->SetColors(top, bottom);
    if (topFogImage) topFogImage->SetColor(top);
    if (botFogImage) botFogImage->SetColor(bottom);
    if (starSkyImage) starSkyImage->GetMaterial()->SetMainTextureOffset({0, y});
}
