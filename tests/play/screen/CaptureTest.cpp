/*
 * Runs the whole game from the end of a level to its photo and on to the win popup. CompleteLevel
 * starts the finishing move, the capture controls come in after it, and the photo is the part of
 * the screen inside the Box2D frame. The tests compare saved files with screen pixels and check
 * that buttons and tabs stay clear of that frame. Screen y grows upwards throughout.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "home/popups/PopupWin.h"
#include "platform/files.h"
#include "platform/input.h"
#include "play/level/LevelManager.h"
#include "play/room/Box2D.h"
#include "play/screen/CanvasGame.h"
#include "play/screen/TakeScreenshot.h"
#include "shell/content/Assets.h"
#include "tests/support/GameWorld.h"

namespace {

using testing::IsEmpty;

Box2D& Frame() { return *TakeScreenshot::Ins()->box; }
std::string PhotoPath(const GameWorld& world) { return world.DataFolder() + "/screenshot.png"; }
Rect ScreenRectOf(const char* name) {
    return RectTransformUtility::ScreenRect(SceneObject::Find(name)->GetRectTransform());
}
// Looks at the height alone, so a control counts as gone once it lies wholly above or below the
// screen, even if its object is still active.
bool IsOnScreen(const char* name) {
    return ScreenRectOf(name).Max().y > 0 && ScreenRectOf(name).Min().y < Screen::Size().y;
}

// Steps to the end of the room's finishing move, with the capture controls in.
void Complete(GameWorld& world) {
    LevelManager::Ins()->CompleteLevel();
    world.StepSeconds(2);
}

TEST(Capture, TheButtonPhotographsTheRoomsFrameFlashesAndOpensTheWinPopup) {
    for (const int screenHeight : {1920, 2400}) {
        GameWorld world(1080, screenHeight);
        world.LaunchToLevel();
        LevelManager::Ins()->CompleteLevel();
        // Just before the capture button arrives: the play controls have left and nothing has
        // taken their place.
        world.StepSeconds(0.95);
        EXPECT_FALSE(IsOnScreen("ButtonCapture"));
        EXPECT_FALSE(IsOnScreen("StickerMenu"));
        world.TakePhoto();

        // A taller screen has more pixels to the unit, and the room stands smaller by as much.
        const Picture photo = Picture::Load(PhotoPath(world)).value();
        EXPECT_NEAR(photo.Width(), Frame().size.x * 100, 0.5);
        EXPECT_NEAR(photo.Height(), Frame().size.y * 100, 0.5);
        // A PNG starts with an 8-byte signature, then the header chunk's length, type, width and
        // height at 4 bytes each, so the bit depth is byte 24 and the colour type byte 25.
        constexpr size_t DepthAndColourType = 24;
        EXPECT_EQ(Files::Read(PhotoPath(world))->substr(DepthAndColourType, 2), "\x08\x02") << "8-bit RGB";
        // At 100 pixels to the unit, half the frame is size * 50 pixels, which leads from its
        // centre to its lower left corner.
        const Vector2 corner = PointerDriver::ScreenPoint(Frame().GetTransform()) - Frame().size * 50;
        const int x = Mathf::RoundToInt(corner.x), y = Mathf::RoundToInt(corner.y);
        EXPECT_TRUE(photo == ScreenCapture::Read(x, y, photo.Width(), photo.Height()));
        EXPECT_TRUE(photo == TakeScreenshot::Ins()->ScreenshotSprite()->GetTexture()->Rasterize());

        const Image& flash = *CanvasGame::Ins()->flashImage;
        // The flash starts about half a second after the photo, and input is blocked from then
        // until the win popup is open.
        world.StepSeconds(0.45);
        EXPECT_FALSE(flash.Object().ActiveSelf());
        world.StepSeconds(0.1);
        EXPECT_TRUE(flash.Object().ActiveSelf());
        EXPECT_TRUE(UIManager::Ins()->inputBlocker->ActiveSelf());
        world.StepUntilPopup<PopupWin>();
        EXPECT_EQ(flash.GetColor(), Color(1, 1, 1, 1));
        EXPECT_FALSE(UIManager::Ins()->inputBlocker->ActiveSelf());

        // The flash was left fully white under the popup, so opening a level has to switch it off.
        world.OpenLevel(0);
        EXPECT_FALSE(flash.Object().ActiveSelf());
        EXPECT_FALSE(IsOnScreen("ButtonCapture"));
        EXPECT_THAT(world.Logs().Errors(), IsEmpty());
    }
}

TEST(Capture, TheButtonIsInNoRoomsPhoto) {
    GameWorld world;
    world.LaunchToHome();
    for (int level = 0; level < Assets::Ins()->LevelCount(); ++level) {
        world.OpenLevel(level);
        Complete(world);
        // The frame's position is its centre, so half its height down is the lower edge of the
        // photo. The top of the button must lie below it in each level.
        const Vector3 bottom = Frame().GetTransform().Position() - Vector3{0, Frame().size.y / 2};
        EXPECT_LT(ScreenRectOf("ButtonCapture").Max().y, PointerDriver::ScreenPoint(bottom).y) << level;
    }
}

TEST(Capture, TheAutomaticPlayersTabIsInNoRoomsPhoto) {
    GameWorld world;
    world.LaunchToHome();
    // F12 brings up the automatic player's tab. The key is held for one step and released for
    // another so that the game sees a full press.
    InputInjection::PressKey(KeyCode::F12);
    world.Step();
    InputInjection::ReleaseKey(KeyCode::F12);
    world.Step();
    ASSERT_TRUE(SceneObject::Find("BotTrigger"));
    for (int level = 0; level < Assets::Ins()->LevelCount(); ++level) {
        world.OpenLevel(level);
        Complete(world);
        const Vector3 top = Frame().GetTransform().Position() + Vector3{0, Frame().size.y / 2};
        EXPECT_GT(ScreenRectOf("BotTrigger").Min().y, PointerDriver::ScreenPoint(top).y) << level;
    }
}

TEST(Capture, ControlsThatTheWinTookAwayDoNotComeBackAtTheEnd) {
    GameWorld world;
    world.LaunchToLevel();
    // The controls are already hidden when the level completes, so the finishing move must not
    // bring them back. The wait is expected to run out.
    CanvasGame::Ins()->Hide();
    world.StepSeconds(1);
    LevelManager::Ins()->CompleteLevel();
    EXPECT_FALSE(world.StepUntil([] { return IsOnScreen("Progress") || IsOnScreen("StickerMenu"); }, 60));
}

TEST(Capture, ControlsOfALevelLeftAtItsVeryEndDoNotFollowIntoTheNext) {
    // The next level opens before they have come in, or after.
    for (const double secondsBetween : {0.0, 2.0}) {
        GameWorld world;
        world.LaunchToLevel(1);
        LevelManager::Ins()->CompleteLevel();
        world.StepSeconds(secondsBetween);
        world.OpenLevel(1);
        world.StepSeconds(2);
        EXPECT_FALSE(IsOnScreen("ButtonCapture")) << secondsBetween;
    }
}

TEST(Capture, AFrameThatCrossesTheScreensEdgeIsShiftedAndCutToFit) {
    GameWorld world;
    world.LaunchToLevel();
    Complete(world);
    // The frame is 2000 by 300 pixels, wider than the screen and above its top. The width is cut
    // to 1080, while the height still fits and is moved down to start at 1920 - 300 = 1620.
    Frame().size = {20, 3};
    Frame().GetTransform().SetPosition({4, 30});
    world.TakePhoto();
    EXPECT_TRUE(Picture::Load(PhotoPath(world)) == ScreenCapture::Read(0, 1620, 1080, 300));
}

TEST(Capture, APhotoThatCannotBeSavedIsStillShownAndTheWinGoesOn) {
    GameWorld world;
    world.LaunchToLevel();
    // The data folder has gone, and a file stands in its place.
    const std::string folder = world.DataFolder();
    std::filesystem::rename(folder, folder + ".gone");
    // With a plain file under the folder's name, no path below it can be written.
    ASSERT_TRUE(Files::Write(folder, "not a folder"));
    Complete(world);
    world.TakePhoto();
    world.StepUntilPopup<PopupWin>();
    EXPECT_TRUE(TakeScreenshot::Ins()->ScreenshotSprite());
    EXPECT_THAT(world.Logs().Errors(), testing::ElementsAre(testing::HasSubstr("Cannot write " + PhotoPath(world))));
    // The file has to go first, since a folder cannot be renamed onto it. The real folder is then
    // back in place before the world is destroyed.
    std::filesystem::remove(folder);
    std::filesystem::rename(folder + ".gone", folder);
}

}  // namespace
