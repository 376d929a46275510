#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/PooledComponent.h"
#include "platform/content.h"
#include "platform/render.h"
#include "platform/ui.h"

class ChangeSide;
class Floating;
class LTSticker;
struct LevelData;

// One level of the map: its number, its room picture, the stairs up to it and its decorations.
class LTStep final : public PooledComponent<LTStep> {
public:
    // How far the room picture's bottom reaches below its holder.
    static constexpr float PictureDrop = 80;

    // Set by the scene builder.
    float tweenColorDuration = 0.75f;
    RectTransform* center = nullptr;  // its x at the first Init is the step's base x
    std::vector<Floating*> floatings;
    ChangeSide* changeSide = nullptr;
    RectTransform* roomTransform = nullptr;  // holds the room picture
    SceneObject* comingSoonObj = nullptr;
    SceneObject* starObj = nullptr;    // shown with content only
    SceneObject* stairsObj = nullptr;  // shown for every level but the first
    Vector2 roomSize{600, 700};        // the box that the room picture is fitted into
    Image* roomImage = nullptr;
    Color roomColor;      // the current level's room
    Color roomColorGray;  // a grey step's room
    Label* levelText = nullptr;
    Color textColor;
    Color textColorGray;
    MaterialPtr grayMaterial;  // has "_GrayAmount"
    std::vector<Image*> grayImages;
    LTSticker* roomSticker = nullptr;
    std::vector<LTSticker*> stairStickers;  // bottom first
    RectTransform* premiumTransform = nullptr;

    int Index() const { return index; }
    bool IsComingSoon() const { return isComingSoon; }
    RectTransform& RoomTransform() const { return *roomTransform; }
    LTSticker& RoomSticker() const { return *roomSticker; }
    const std::vector<LTSticker*>& StairStickers() const { return stairStickers; }

    // Shows level `index` with that content, or as coming soon without any.
    void Init(LevelData* levelData, int index);
    // Cleared, current or later: the picture and the colours.
    void UpdateState();
    // The colour-up of a grey step. `onComplete` may be empty.
    void TweenColor(Action onComplete);
    // The badge of a cleared room whose premium stage is still locked.
    void CheckShowPremiumNoti();
    void OnClick();

    // Loads a picture of this step's level, the nearer to `currentIndex` the sooner.
    void LoadSprite(int index, int currentIndex, const ContentReference& reference,
                    std::function<void(SpritePtr)> onComplete);
    void LoadSprite(int index, int currentIndex, const std::string& address, std::function<void(SpritePtr)> onComplete);
    // The wait before a picture of level `index` loads.
    static float LoadDelay(int index, int currentIndex);

private:
    // The picture, or once it has loaded; `kept` is where the level's content keeps it.
    void ShowPicture(SpritePtr& kept, const ContentReference& reference);
    void SetPicture(const SpritePtr& sprite);
    void MakeColorful();
    void MakeGray();
    void ResetGrayImages();

    bool isComingSoon = false;
    int index = 0;
    MaterialProperty grayAmount = MaterialProperty::GrayAmount;
    bool isFirstInit = true;
    Vector2 baseSize;
    Vector2 centerBaseAnchorPos;
    LevelData* levelData = nullptr;
    int initCount = 0;  // a late picture is dropped once the step has been set up for another level
};
