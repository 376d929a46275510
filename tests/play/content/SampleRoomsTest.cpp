/*
 * Loads the rooms that Assets lists and checks that their content is sound: pictures that show
 * something, links that agree, counts within range and an order in which the stickers can be
 * placed. A room's stickers are first flattened into one numbered list, because the link indexes
 * refer to positions in the whole room and not in a stage or group. The helpers look up linked
 * stickers in that list. The first room is also held to the needs of the tutorials.
 */
#include <gmock/gmock.h>

#include <set>

#include "shell/GameConf.h"
#include "shell/content/Assets.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

namespace {

struct NumberedSticker : StickerData {
    int Id;
    int Stage;
};
using Stickers = std::vector<NumberedSticker>;

Stickers InCreationOrder(const RoomData& room) {
    Stickers stickers;
    for (int stage = 0; stage < std::ssize(room.Stages); ++stage) {
        for (const StickerGroupData& group : room.Stages[stage].Groups) {
            // The size before adding becomes the Id, so Id equals position and runs on across
            // stages: after a first stage of 4, the next begins at Id 4.
            for (const StickerData& data : group.Stickers)
                stickers.push_back({data, static_cast<int>(stickers.size()), stage});
        }
    }
    return stickers;
}

bool ShowsSomething(const SpritePtr& sprite) {
    constexpr float ThumbnailScale = 0.1f;
    // The member pointer serves as the condition, so one pixel with alpha above 0 is enough. A
    // null sprite counts as showing nothing.
    return sprite && std::ranges::any_of(sprite->GetTexture()->Rasterize(ThumbnailScale).Pixels(), &Pixel::a);
}

// The member pointer picks the list to check, so both kinds of link share these rules: no link to
// itself, both ends in one stage, and a link back. An id outside the room makes at() throw, which
// fails the test.
void ExpectMutualLinks(const Stickers& stickers, const NumberedSticker& sticker, std::vector<int> StickerData::*links) {
    for (const int id : sticker.*links) {
        EXPECT_NE(id, sticker.Id);
        EXPECT_EQ(stickers.at(id).Stage, sticker.Stage);
        EXPECT_THAT(stickers.at(id).*links, Contains(sticker.Id));
    }
}

void ExpectSoundSticker(const Stickers& stickers, const NumberedSticker& sticker) {
    SCOPED_TRACE("sticker " + std::to_string(sticker.Id));
    EXPECT_TRUE(ShowsSomething(sticker.StickerSprite));
    EXPECT_TRUE(ShowsSomething(sticker.OutlineSprite));
    EXPECT_GT(sticker.OutlineSprite->Size().x, sticker.StickerSprite->Size().x);
    EXPECT_NE(StickDirectionExtensions::GetVector2(sticker.StickDirection), Vector2());
    EXPECT_TRUE(!sticker.AnimationDataAsset || sticker.AnimationDataAsset->FindAnimation("animation"));

    ExpectMutualLinks(stickers, sticker, &StickerData::SameStickerIndexes);
    ExpectMutualLinks(stickers, sticker, &StickerData::SameAnimIndexes);
    for (const int id : sticker.SameStickerIndexes) EXPECT_EQ(stickers.at(id).StickerSprite, sticker.StickerSprite);
    // Parents go one way, so no link back is asked for here.
    for (const int id : sticker.ParentStickerIndexes) EXPECT_EQ(stickers.at(id).Stage, sticker.Stage);
}

// False when stickers wait for each other in a ring.
bool CanPlaceAll(const Stickers& stickers) {
    std::set<int> placed;
    // A round places stickers whose parents are all placed, beginning with those that have none.
    // Until it stalls, each round adds at least one, so as many rounds as stickers are enough: if
    // 0 waits for 1 and 1 for 2, the rounds place 2, then 1, then 0. A ring never starts and
    // leaves the set short.
    for (size_t round = 0; round < stickers.size(); ++round) {
        for (const NumberedSticker& sticker : stickers) {
            if (std::ranges::all_of(sticker.ParentStickerIndexes, [&](int id) { return placed.contains(id); }))
                placed.insert(sticker.Id);
        }
    }
    return placed.size() == stickers.size();
}

class SampleRooms : public testing::Test {
protected:
    SampleRooms() { SpawnContentManagers(); }

    RoomDataPtr Load(int levelIndex) { return world.Await(Assets::Ins()->GetRoomData(levelIndex)); }

    TestWorld world;
};

}  // namespace

TEST_F(SampleRooms, EveryRoomLoadsCleanlyAndCanBePlayedToItsEnd) {
    std::set<int> roomIds;
    for (int levelIndex = 0; levelIndex < Assets::Ins()->LevelCount(); ++levelIndex) {
        const LevelData* level = Assets::Ins()->GetLevelData(levelIndex);
        ASSERT_TRUE(level) << "level " << levelIndex;
        SCOPED_TRACE(level->RoomName);
        EXPECT_TRUE(roomIds.insert(level->Id).second);
        // The first room must need no download, and each later one must need some.
        EXPECT_EQ(world.Await(Content::GetDownloadSize(level->RoomDataReference.Guid)) > 0, levelIndex > 0);
        for (const ContentReference& picture : {level->FullReference, level->EmptyReference}) {
            EXPECT_TRUE(ShowsSomething(world.Await(Content::Load<Sprite>(picture))));
        }

        const RoomDataPtr room = Load(levelIndex);
        ASSERT_TRUE(room);
        const Stickers stickers = InCreationOrder(*room);
        EXPECT_TRUE(ShowsSomething(room->RoomSprite));
        EXPECT_THAT(room->Stages, SizeIs(AllOf(Ge(3u), Le(5u))));
        EXPECT_THAT(stickers.size(), AllOf(Ge(10u), Le(30u)));
        // The premium popup has a pack for each of these counts only.
        EXPECT_THAT(room->GetOutlineSprites(), SizeIs(AllOf(Ge(2u), Le(4u))));
        for (const NumberedSticker& sticker : stickers) ExpectSoundSticker(stickers, sticker);
        EXPECT_TRUE(CanPlaceAll(stickers));
    }
    EXPECT_THAT(roomIds, SizeIs(Ge(15u)));
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
    EXPECT_THAT(world.Logs().Warnings(), IsEmpty());
}

TEST_F(SampleRooms, TheFirstRoomSuitsBothTutorials) {
    const RoomDataPtr room = Load(0);
    ASSERT_TRUE(room);
    std::vector<int> stageSizes(room->Stages.size());
    for (const NumberedSticker& sticker : InCreationOrder(*room)) {
        EXPECT_THAT(sticker.SameStickerIndexes, IsEmpty());
        EXPECT_THAT(sticker.ParentStickerIndexes, IsEmpty());
        ++stageSizes[sticker.Stage];
    }
    // The last stage is left out, so it can't be the one that is long enough.
    stageSizes.pop_back();
    // The hint tutorial starts after the twelfth sticker of a stage and needs one more to point at.
    EXPECT_THAT(stageSizes, Contains(Ge(13)));
}
