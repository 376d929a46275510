/*
 * Checks the conversion of one point from a camera canvas to the world and on to an overlay layer.
 */
#include "core/utils/PositionConverter.h"

#include <gtest/gtest.h>

#include "tests/support/UIWorld.h"

TEST(PositionConverter, CarriesAPointFromACameraCanvasToTheWorldAndToAnOverlay) {
    UIWorld world;
    const Canvas& game = world.AddCameraCanvas({2, 1});
    const RectTransform& icon = world.AddRect("Icon", {640, 1160, 0, 0}, &game.GetTransform());
    const Vector3 inWorld = PositionConverter::UIToWorld(icon, *game.WorldCamera());
    EXPECT_LT(Vector3::Distance(inWorld, {3, 3, 0}), 1e-4);

    RectTransform& layer = world.AddRect("Layer", {0, 0, 1200, 2000});
    layer.SetLocalScale(Vector3::Uniform(2));
    // The icon is (40, 160) off the layer's centre at (600, 1000); a scale of 2 halves that to
    // (20, 80).
    EXPECT_LT(Vector2::Distance(PositionConverter::CameraToOverlay(*game.WorldCamera(), inWorld, layer), {20, 80}),
              0.01);
    // A scale of zero cannot be undone, so the answer is the zero vector.
    layer.SetLocalScale({});
    EXPECT_EQ(PositionConverter::CameraToOverlay(*game.WorldCamera(), inWorld, layer), Vector2());
}
