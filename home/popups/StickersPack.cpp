/*
 * Fills each image in order; too few sprites throw, extra ones are ignored.
 */
#include "home/popups/StickersPack.h"

#include "platform/ui.h"

void StickersPack::Init(const std::vector<SpritePtr>& sprites) {
    for (size_t i = 0; i < images.size(); ++i) images[i]->SetSprite(sprites.at(i));
}
