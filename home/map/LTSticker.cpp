/*
 * Plays the fold of one sticker on the LTSticking that it borrows from LevelTree. Stick shows that
 * object's texture in rawImage and starts the fold; at its end OnFolded swaps the texture for the
 * plain picture and reports to LevelTree, which can then start the next sticker.
 */
#include "home/map/LTSticker.h"

#include "home/map/LTSticking.h"
#include "home/map/LevelTree.h"
#include "platform/log.h"
#include "play/sticker/Star.h"
#include "shell/audio/AudioManager.h"

void LTSticker::OnValidate() {
    if (!stickerImage) stickerImage = Object().GetComponent<Image>();
    if (!rawImage) rawImage = Object().GetComponentInChildren<RawImage>();
}

void LTSticker::Shadow() { stickerImage->SetColor(Color::Black().WithAlpha(shadowAlpha)); }

void LTSticker::Colorful() { stickerImage->SetColor(Color::White()); }

void LTSticker::Stick() {
    AudioManager::Ins()->PlaySound(SoundType::Progress);
    LTSticking& sticking = LevelTree::Ins()->Sticking();
    rawImage->SetTexture(sticking.RenderTexture());
    rawImage->Object().SetActive(true);
    // LTSticking switches its own object off after a fold, so it has to be on again for the frame
    // updates that drive the mesh.
    sticking.Object().SetActive(true);
    sticking.Init();
    sticking.Stick(StickerSprite(), stickDuration, [self = Ref(this)] {
        if (self) self->OnFolded();
    });
}

void LTSticker::OnFolded() {
    if (hasStarVfx && starTemplate) {
        Star& star = Star::GetInstance(starTemplate, &LevelTree::Ins()->TopSpace(), true);
        star.GetTransform().SetPosition(GetTransform().Position());
        star.Init();
    }
    stickerImage->SetMaterial(nullptr);
    stickerImage->SetColor(Color::White());
    rawImage->Object().SetActive(false);
    // Comes last, because LevelTree may start the next sticker's fold from inside this call.
    LevelTree::Ins()->OnStuck();
}
