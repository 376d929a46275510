#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "platform/render.h"
#include "platform/ui.h"
#include "play/room/Room.h"
#include "play/screen/ButtonHint.h"
#include "play/screen/CanvasGame.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "services/ads/MediationManager.h"
#include "shell/content/Assets.h"
#include "tests/support/GameWorld.h"

namespace {

// A player past every room and the tutorials, so that the hint button shows with its badge.
constexpr int PastEveryRoom = 99;

// A shown part of a control: the tray's tab, its count or tick, the hint button or its badge.
struct Control {
    std::string Name;
    Rect Area;
};

// What the in-game controls leave of the board, in screen pixels.
struct VisibleBoard {
    float Width = 0;
    float Top = 0;     // the lowest edge of the top bar's controls
    float Bottom = 0;  // the tray's top edge
    // What stands up from the tray over the board: the stage tabs with their counts, and the hint button.
    std::vector<Control> Standing;
};

// What an empty rectangle draws is nothing, such as a tick that a stage not yet done has scaled to 0.
std::vector<Control> ShownControls(const std::string& name, const SceneObject& root) {
    std::vector<Control> controls;
    for (const Graphic* graphic : root.GetComponentsInChildren<Graphic>()) {
        const Rect area = RectTransformUtility::ScreenRect(graphic->GetRectTransform());
        if (area.width > 0 && area.height > 0) controls.push_back({name, area});
    }
    return controls;
}

VisibleBoard MeasureVisibleBoard() {
    const CanvasGame& screen = *CanvasGame::Ins();
    VisibleBoard board{.Width = Screen::Size().x, .Top = Screen::Size().y};
    for (const Control& control : ShownControls("the top bar", screen.levelText->GetTransform().Parent()->Object())) {
        board.Top = std::min(board.Top, control.Area.y);
    }
    board.Bottom = RectTransformUtility::ScreenRect(StickerMenu::Ins()->GetRectTransform()).Max().y;
    for (const auto& [name, root] : {std::pair{"the tray's tabs", &StickerMenu::Ins()->Object()},
                                     std::pair{"the hint button", &screen.buttonHint->Object()}}) {
        for (const Control& control : ShownControls(name, *root)) {
            if (control.Area.Max().y > board.Bottom) board.Standing.push_back(control);
        }
    }
    return board;
}

// The silhouette is the sticker's own sprite, drawn dark.
Rect ScreenRectOf(const Sticker& sticker) {
    const Transform& transform = sticker.spriteRenderer->GetTransform();
    const Rect bounds = sticker.GetSprite()->Bounds();
    const Vector2 scale = transform.LossyScale().XY();
    const auto onScreen = [&](Vector2 corner) {
        return Camera::Main()
            ->WorldToScreenPoint(transform.Position() + Vector3(Vector2::Scale(corner, scale), 0))
            .XY();
    };
    return Rect::FromMinMax(onScreen(bounds.Min()), onScreen(bounds.Max()));
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// How far the silhouette reaches under whatever covers it, and off the screen; empty when it is wholly on the visible
// board.
std::string FaultOf(const Rect& silhouette, const VisibleBoard& board) {
    std::map<std::string, float> depths;
    const auto note = [&](const std::string& where, float depth) {
        if (depth > 0) depths[where] = std::max(depths[where], depth);
    };
    note("under the top bar", silhouette.Max().y - board.Top);
    note("under the tray", board.Bottom - silhouette.y);
    note("past the screen's left side", -silhouette.x);
    note("past the screen's right side", silhouette.Max().x - board.Width);
    for (const Control& control : board.Standing) {
        if (Overlap(silhouette, control.Area)) note("under " + control.Name, control.Area.Max().y - silhouette.y);
    }
    std::string fault;
    for (const auto& [where, depth] : depths) {
        fault += (fault.empty() ? "" : ", ") + std::to_string(static_cast<int>(std::ceil(depth))) + " px " + where;
    }
    return fault;
}

}  // namespace

// The tray stands on the banner, so that this is its highest; the top bar is the same with or without one.
TEST(RoomLayout, EverySilhouetteOfEveryShippedRoomLiesOnTheVisibleBoardAtRest) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2400}}) {
        GameWorld world(width, height);
        world.LaunchToHome(PastEveryRoom);
        ASSERT_TRUE(MediationManager::Ins()->IsBannerShown());
        for (int level = 0; level < Assets::Ins()->LevelCount(); ++level) {
            world.OpenLevel(level);
            // Until the room has grown into place.
            world.StepSeconds(0.5);
            const VisibleBoard board = MeasureVisibleBoard();
            const std::vector<StickerStage>& stages = Room::Ins()->Stages();
            for (size_t stage = 0; stage < stages.size(); ++stage) {
                for (const Sticker* sticker : stages[stage].GetStickers()) {
                    const std::string fault = FaultOf(ScreenRectOf(*sticker), board);
                    if (fault.empty()) continue;
                    ADD_FAILURE() << Assets::Ins()->GetLevelData(level)->RoomName << " at " << width << "x" << height
                                  << ": the silhouette of sticker " << sticker->Id() << ", in stage " << stage + 1
                                  << " of " << stages.size() << ", lies " << fault;
                }
            }
        }
    }
}
