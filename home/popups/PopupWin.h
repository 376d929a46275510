#pragma once

#include <string>
#include <vector>

#include "platform/tween.h"
#include "shell/popups/AnimatedPopup.h"

class ContentSizeFitter;
class Image;
class Label;
class LayoutGroup;
class UIParticleEffect;

// Shows the photo of the finished room, pays the coins of a first clear and leads home.
class PopupWin final : public AnimatedPopup {
public:
    // Set by the scene builder.
    float rangeX2 = 250;  // how far each multiplier's band reaches from the middle of the bar
    float rangeX3 = 131;
    float rangeX5 = 36;
    float indicatorDuration = 3;
    Ease indicatorEase = Ease::Linear;
    RectTransform* indicatorTransform = nullptr;
    Label* xText = nullptr;
    Label* coinText = nullptr;
    UIParticleEffect* coinParticle = nullptr;
    RectTransform* coinParticleTransform = nullptr;
    RectTransform* claimTransform = nullptr;
    RectTransform* claimXTransform = nullptr;
    SceneObject* continueObj = nullptr;
    std::vector<SceneObject*> claimObjs;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* sizeFitter = nullptr;
    Image* screenshotImage = nullptr;
    RectTransform* screenshotTransform = nullptr;
    Vector2 sizeThreshold;  // the photo covers at least this

    void Open() override;

    // Sweeps the pointer over the multiplier bar.
    void StartIndicator();
    // Holds the multiplier, if the player has a way to pay for it.
    void StopIndicator();
    // Takes the multiplier from the band under the pointer.
    void UpdateX();

    void OnClickClaim();
    // Once the multiplier is paid for.
    void OnClickClaimX(const std::string& claim_type);
    void OnClickContinue();
    void OnClickShare();

    // The first coin has reached the counter.
    void OnFirstParticleFinish();
    // The last one has.
    void OnStop();
    void CheckInterAndBackHome();

protected:
    void OnDisable() override;

private:
    void EnableLayout(bool enable);
    void ShowScreenshot();
    void SetX(int value, const std::string& coins);
    void Claim(int coins, const std::string& claim_type, const RectTransform& button);
    void BackHome();

    int x = 1;
    int coinReward = 0;
    std::string coinX2;
    std::string coinX3;
    std::string coinX5;
};
