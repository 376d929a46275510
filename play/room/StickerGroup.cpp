/*
 * Shows a group as placed, sticker by sticker.
 */
#include "play/room/StickerGroup.h"

#include "play/sticker/Sticker.h"

void StickerGroup::AppearAndStartAnim() const {
    for (Sticker* sticker : Stickers) sticker->AppearAndStartAnim();
}
