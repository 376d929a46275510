/*
 * Dresses the backdrop from the room's data. Init first switches the renderers of both modes on or
 * off, so that nothing of the previous room's mode stays visible, and then fills in only the
 * chosen mode. A fixed background shows its picture and its animation only where the data has
 * them.
 */
#include "play/room/Background.h"

#include <algorithm>

#include "platform/ui.h"
#include "play/content/RoomData.h"

namespace {

constexpr float DesignAspect = 0.5625f;
constexpr Vector2 PatternSize{40, 40};

void SetGradient(SpriteRenderer& renderer, Color top, Color bottom) {
    renderer.GetMaterial()->SetColor(MaterialProperty::TopColor, top);
    renderer.GetMaterial()->SetColor(MaterialProperty::BottomColor, bottom);
}

}  // namespace

void Background::Init(const RoomData& roomData) {
    FitAnimationToScreen();
    const bool isFixed = roomData.IsFixedBackground;
    patternRenderer->SetEnabled(!isFixed);
    bgRenderer->SetEnabled(!isFixed);
    fixedBgImage->SetEnabled(isFixed && roomData.BackgroundPatternSprite);
    fixedBgAnimation->Object().SetActive(isFixed && roomData.BackgroundDataAsset);
    if (isFixed) {
        ShowFixed(roomData);
    } else {
        ShowGradient(roomData);
    }
}

// The animation is made for 9:16 and grows to cover any other shape.
void Background::FitAnimationToScreen() {
    const float aspect = Screen::Size().x / Screen::Size().y;
    if (aspect == DesignAspect) return;
    // Of the two ratios the one above 1 wins, so the animation only ever grows. An aspect of 0.75
    // gives 0.75 / 0.5625, about 1.33; an aspect of 0.45 gives 0.5625 / 0.45 = 1.25.
    bgAnimRect->SetLocalScale(Vector3::Uniform(std::max(DesignAspect / aspect, aspect / DesignAspect)));
}

void Background::ShowGradient(const RoomData& roomData) {
    patternRenderer->SetSprite(roomData.BackgroundPatternSprite);
    patternRenderer->SetColor(Color::White());
    patternRenderer->SetSize(PatternSize);
    SetGradient(*bgRenderer, roomData.BackgroundTopColor, roomData.BackgroundBotColor);
    SetGradient(*patternRenderer, roomData.PatternTopColor, roomData.PatternBotColor);
}

void Background::ShowFixed(const RoomData& roomData) {
    fixedBgImage->SetSprite(roomData.BackgroundPatternSprite);
    fixedBgAnimation->SetData(roomData.BackgroundDataAsset);
    // Without an asset there is no skeleton to animate, so the looping animation is started only
    // when one is set.
    if (roomData.BackgroundDataAsset) fixedBgAnimation->State().SetAnimation(0, AnimationName, true);
}
