#pragma once

#include <vector>

#include "core/PooledComponent.h"
#include "platform/ui.h"

class Sticker;
class StickerOption;

// One stage's list in the tray: a scrolling row of options under a tab that counts the stickers placed.
class StickerScrollView : public PooledComponent<StickerScrollView> {
public:
    struct Skin {
        SpritePtr Body;
        SpritePtr Top;
        SpritePtr Progress;
        SpritePtr Handle;
        Color ProgressTextColor;
    };

    // Set by the scene builder.
    float progressPosStep = 120.0f;
    float progressBasePosX = 180.0f;
    float progressShowPosY = -50.0f;
    float progressHidePosY = -80.0f;
    Ref<RectTransform> viewportCenter;
    Ref<ScrollRect> scrollRect;
    Ref<HorizontalLayoutGroup> horizontalLayoutGroup;
    Ref<ContentSizeFitter> contentSizeFitter;
    Prefab<StickerOption> stickerOptionTemplate;
    Ref<RectTransform> progressTransform;
    Ref<Label> progressText;
    Ref<RectTransform> progressTextTransform;
    Ref<RectTransform> tickTransform;
    Ref<RectTransform> topTransform;
    Ref<Image> bodyImage;
    Ref<Image> topImage;
    Ref<Image> bottomImage;
    Ref<Image> progressImage;
    Ref<Image> handleImage;
    std::vector<Skin> skins;  // at least two; the last one is the premium list's
    Ref<CanvasGroup> canvasGroupItems;

    void Init(int index, const std::vector<Sticker*>& stageStickers, bool isPremium);
    // Back to the pool, with its options.
    void Destroy();

    // Puts the list below the screen at once.
    void Hide();
    bool IsHidden() const;
    // Shows or hides the options; the list stays where it is.
    void ShowCanvas(bool isShow);
    // Brings the list up from below the screen.
    void Show(bool isAnimation);
    // Becomes the current list.
    void Next(bool isAnimation);
    void MoveProgressToLeft(bool isAnimation);
    // Ticks the tab and drops out of view. After the animated drop the list destroys itself.
    void OnComplete(bool isAnimation);

    // Drops the options that these stickers lead.
    void CheckRoomState(const std::vector<Sticker*>& completed);
    // False when no option carries the sticker.
    bool Hint(const Sticker* sticker);
    void CheckStopHint(const Sticker* sticker);
    // Brings an option as near to the middle as the row's ends allow, once it has widened by growth.
    void ScrollTo(const RectTransform& target, float growth = 0.0f);
    void OnOptionCompleted(const StickerOption& option);

    void UpdateProgress(bool animation);
    void SetBackground(int index);
    // Lays the row out anew.
    void UpdateContent();

    // The options still in the list, in row order.
    const std::vector<Ref<StickerOption>>& Options() const { return options; }
    // The parent of a lifted sticker.
    RectTransform& ViewportCenter() const { return *viewportCenter; }
    RectTransform& TopTransform() const { return *topTransform; }

protected:
    void OnValidate() override;

private:
    void DestroyOptions();
    int SkinIndex(int stageIndex, bool isPremium) const;
    void ShakeProgressText();
    Routine ScaleRoutine();

    std::vector<Ref<StickerOption>> options;
    std::vector<Sticker*> stickers;
};
