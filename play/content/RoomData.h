#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "play/content/EnvData.h"
#include "play/content/StickerData.h"

struct RoomData;
using RoomDataPtr = std::shared_ptr<const RoomData>;

// The content of one room. Any sprite or animation here may be empty.
struct RoomData {
    // A room with more is refused: play looks through all of them in every frame.
    static constexpr int MaxStickers = 1000;
    // The shipped rooms reach a few world units from their centre; a position or size beyond this could not be played.
    static constexpr float MaxWorldUnits = 1000;
    // A room's file, or a file beside it, that is larger is refused before it is read.
    static constexpr int64_t MaxFileBytes = 16 << 20;

    SpritePtr BackgroundPatternSprite;  // the tiled pattern, or the picture of a fixed background
    bool IsFixedBackground = false;
    Color PatternTopColor{1, 1, 1, 1};
    Color PatternBotColor{1, 1, 1, 1};
    Color BackgroundTopColor{1, 1, 1, 1};
    Color BackgroundBotColor{1, 1, 1, 1};
    SkeletonDataPtr BackgroundDataAsset;  // of a fixed background
    Vector2 BoxPos;                       // the box that the screenshot covers
    Vector2 BoxSize;
    SpritePtr RoomSprite;
    SkeletonDataPtr AnimationDataAsset;  // drawn in place of `RoomSprite`
    float RoomScale = 1;
    Vector2 RoomPos;                       // of the base during play
    Vector2 CompletePos;                   // of the base once the room is finished
    std::vector<StickerStageData> Stages;  // the last is the premium stage
    std::vector<EnvData> Envs;
    // Kept with the room for its authors; the game does not read them.
    bool IsAutoHint = false;
    int StageIndex = 0;
    int GroupIndex = 0;
    int StickerIndex = 0;

    // Reads a room file with its sprites and animations. Empty, with one error line, when the room cannot be played.
    // A file beside it that is too large is taken for a missing one.
    // A link of ParentStickerIndexes that would close a loop is dropped, with one error line each.
    static RoomDataPtr Load(const std::string& path);

    // The outlines of the premium stage's stickers, in order.
    std::vector<SpritePtr> GetOutlineSprites() const;

    void Members(auto& visit) {
        visit("BackgroundPatternSprite", BackgroundPatternSprite);
        visit("IsFixedBackground", IsFixedBackground);
        visit("PatternTopColor", PatternTopColor);
        visit("PatternBotColor", PatternBotColor);
        visit("BackgroundTopColor", BackgroundTopColor);
        visit("BackgroundBotColor", BackgroundBotColor);
        visit("BackgroundDataAsset", BackgroundDataAsset);
        visit("BoxPos", BoxPos);
        visit("BoxSize", BoxSize);
        visit("RoomSprite", RoomSprite);
        visit("AnimationDataAsset", AnimationDataAsset);
        visit("RoomScale", RoomScale);
        visit("RoomPos", RoomPos);
        visit("CompletePos", CompletePos);
        visit("Stages", Stages);
        visit("Envs", Envs);
        visit("IsAutoHint", IsAutoHint);
        visit("StageIndex", StageIndex);
        visit("GroupIndex", GroupIndex);
        visit("StickerIndex", StickerIndex);
    }
};
