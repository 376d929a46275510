#pragma once

#include <gmock/gmock.h>

#include "platform/ui.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "play/screen/CanvasGame.h"
#include "play/screen/Progress.h"
#include "play/sticker/Sticker.h"
#include "shell/GamePref.h"
#include "shell/popups/UIManager.h"
#include "tests/support/PlayWorld.h"
#include "tests/support/VectorMatchers.h"

// What the room's suites share. A test that expects an error line takes it out of the log.
class RoomFixture : public testing::Test {
protected:
    ~RoomFixture() override { EXPECT_THAT(world.Logs().Errors(), testing::IsEmpty()); }

    Room& TheRoom() const { return world.GetRoom(); }

    void Place(std::initializer_list<int> ids) {
        for (int id : ids) world.Place(id);
    }

    // What the player sees once the fades are over, by Id and with a space between stages:
    // '#' placed, 'o' a silhouette, '.' nothing.
    std::string Board() {
        world.StepSeconds(0.8);
        std::string board;
        for (const StickerStage& stage : TheRoom().Stages()) {
            if (!board.empty()) board += ' ';
            for (const Sticker* sticker : stage.GetStickers()) {
                const Color color = sticker->spriteRenderer->GetColor();
                board += !sticker->Object().ActiveSelf() || color.a == 0 ? '.' : color == Color::White() ? '#' : 'o';
            }
        }
        return board;
    }

    std::string ProgressText() {
        world.StepSeconds(0.5);
        return CanvasGame::Ins()->progress->progressText->Text();
    }

    void ExpectBoardAt(Vector3 position, float zoom) const {
        EXPECT_THAT(TheRoom().Parent().Position(), IsNearPoint(position));
        EXPECT_NEAR(TheRoom().Parent().LocalScale().x, zoom, 0.01f);
    }

    int TakeErrorCount() {
        const int count = static_cast<int>(world.Logs().Errors().size());
        world.Logs().Clear();
        return count;
    }

    PlayWorld world;
};
