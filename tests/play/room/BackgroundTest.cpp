/*
 * Checks how far a room's background animation is enlarged on screens of different shapes.
 */
#include "play/room/Background.h"

#include <gtest/gtest.h>

#include "play/room/Room.h"
#include "scenes/play/RoomBuilder.h"
#include "tests/support/TestWorld.h"

TEST(Background, ItsAnimationGrowsToCoverAScreenOfAnyShape) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scales match the larger of width / 1080 and height / 1920: 2340 / 1920 = 1.219 and 1440
    // / 1080 = 1.333.
    for (const Case& c : {Case{1080, 1920, 1}, Case{1080, 2340, 1.219f}, Case{1440, 1920, 1.333f}}) {
        TestWorld world(EngineOptions{.screenWidth = c.width, .screenHeight = c.height});
        Background& background = *BuildRoom(SceneObject::Create("Level").GetTransform()).background;

        background.Init({});

        EXPECT_NEAR(background.bgAnimRect->LocalScale().x, c.scale, 0.001f) << c.width << "x" << c.height;
    }
}
