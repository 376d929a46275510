#pragma once

#include <string>
#include <vector>

#include "shell/popups/AnimatedPopup.h"

class CanvasGroup;
class Floating;
class StickersPack;

// Offers the room's premium stickers after a win: free on the early levels and once unlocked, else paid or skipped.
class PopupPremium final : public AnimatedPopup {
public:
    static constexpr size_t SmallestPack = 2;

    // Set by the scene builder.
    float skipDelay = 1;
    CanvasGroup* skipGroup = nullptr;
    SceneObject* getObj = nullptr;
    SceneObject* getAdObj = nullptr;
    Floating* floating = nullptr;
    SceneObject* titleDesObj = nullptr;   // for a new player
    SceneObject* titleDesObj1 = nullptr;  // for everyone else
    SceneObject* desObj = nullptr;        // for a new player
    std::vector<StickersPack*> packs;     // from the smallest pack up, one sticker more in each

    void Open() override;
    void Close() override;

    // The one that the player chooses runs once, when the close animation has ended.
    PopupPremium& OnGet(Action action);
    PopupPremium& OnSkip(Action action);

    void OnClickGet(const std::string& claim_type);
    void OnClickSkip();

private:
    void ShowButtons();
    void ShowStickers();

    Action onGet;
    Action onSkip;
};
