#pragma once

#include <vector>

#include "play/room/StickerGroup.h"

// One stage of a built room.
class StickerStage {
public:
    explicit StickerStage(std::vector<StickerGroup> stageGroups);

    const std::vector<StickerGroup>& Groups() const { return groups; }
    // The stickers of all groups, in order. Saved progress names a sticker by its position here.
    const std::vector<Sticker*>& GetStickers() const { return stickers; }
    int StickerCount() const { return static_cast<int>(stickers.size()); }
    // Throws std::out_of_range for a position that the stage does not have.
    Sticker& StickerAt(int position) const;
    // -1 for a sticker of another stage.
    int PositionOf(const Sticker* sticker) const;

    void AppearAndStartAnim() const;

private:
    std::vector<StickerGroup> groups;
    std::vector<Sticker*> stickers;
};
