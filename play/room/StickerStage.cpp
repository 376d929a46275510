/*
 * Flattens the groups of a stage into one list and translates between a sticker and its position
 * there. Groups of 2 and 3 stickers take positions 0 to 1 and 2 to 4, so reordering groups changes
 * what saved positions mean.
 */
#include "play/room/StickerStage.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text.h"

StickerStage::StickerStage(std::vector<StickerGroup> stageGroups) : groups(std::move(stageGroups)) {
    for (const StickerGroup& group : groups)
        stickers.insert(stickers.end(), group.Stickers.begin(), group.Stickers.end());
}

Sticker& StickerStage::StickerAt(int position) const {
    // Restoring passes positions from saved progress; CheckRoomState logs the throw and play goes
    // on.
    if (position < 0 || position >= StickerCount()) {
        throw std::out_of_range(Format("Position {0} is outside a stage of {1} stickers", position, StickerCount()));
    }
    return *stickers[position];
}

int StickerStage::PositionOf(const Sticker* sticker) const {
    const auto found = std::ranges::find(stickers, sticker);
    return found == stickers.end() ? -1 : static_cast<int>(found - stickers.begin());
}

void StickerStage::AppearAndStartAnim() const {
    for (const StickerGroup& group : groups) group.AppearAndStartAnim();
}
