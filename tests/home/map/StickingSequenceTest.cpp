/*
 * Plays the home map's sticking sequence in a simulated game and checks what happens when. The
 * sequence tests launch with a room just cleared, step until the map reports its sequence, then
 * let Watch step six seconds and fill a SequenceTimes, whose moments are compared within a few
 * frames. A SoundsHeard can ride along in that loop to count the plays of one sound. The last two
 * tests call the map and a dragged sticker directly. A launch has to come first, since the helpers
 * dereference the map and the audio manager unchecked.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "home/CanvasHome.h"
#include "home/effects/PlayParticles.h"
#include "home/features/daily_login/DailyLoginPref.h"
#include "home/map/LTStep.h"
#include "home/map/LTSticker.h"
#include "home/map/LTStickerOption.h"
#include "home/map/LTSticking.h"
#include "home/map/LevelTree.h"
#include "home/popups/PopupLTRoom.h"
#include "home/popups/PopupWin.h"
#include "platform/haptics.h"
#include "platform/ui.h"
#include "scenes/home/LTStickerOptionTemplate.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/SoundSource.h"
#include "shell/content/Assets.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PopupPlayer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

LevelTree& Map() { return *LevelTree::Ins(); }
// Looks a step up by its level index, not by its place in Steps(), because the two can differ: for
// a player at level 8, place 5 holds level 8. An absent level throws, so the test fails with the
// level's number.
const LTStep& StepOf(int levelIndex) {
    for (const LTStep* step : Map().Steps()) {
        if (step->Index() == levelIndex) return *step;
    }
    throw std::runtime_error("no step of level " + std::to_string(levelIndex));
}
// The raw image's object is active only while the sticker folds, so this turns true at the start
// of a fold and false again at its end.
bool IsFolding(const LTSticker& sticker) { return sticker.rawImage->Object().ActiveSelf(); }
const CanvasGroup& Controls() { return *CanvasHome::Ins()->homeTransform->Object().GetComponent<CanvasGroup>(); }

// Counts the sounds of one type: every other type is silenced, and this one lasts long enough that each play takes a
// player of its own.
class SoundsHeard {
public:
    // Changes the live AudioManager, so the game must be running. The home music clip is assigned
    // after the loop has cleared the entries; the other way round it would be cleared too. Sources
    // that already exist are removed so that older plays are not counted.
    explicit SoundsHeard(SoundType type) {
        auto& sounds = AudioManager::Ins()->soundDict;
        for (auto& [soundType, clip] : sounds) clip = nullptr;
        sounds[type] = AudioManager::Ins()->musicDict[MusicType::Home];
        for (SoundSource* source : AudioManager::Ins()->transform->Object().GetComponentsInChildren<SoundSource>()) {
            source->Stop();
            source->Destroy();
        }
    }
    // To be called once a frame. Only a rise in the number of active players adds to the count:
    // readings of 0, 1, 1, 2 add 0, 1, 0, 1 and make two plays. A play that begins in the frame in
    // which another ends leaves the number unchanged and goes uncounted, which is why the clip has
    // to be long.
    void Watch() {
        const int playing = Playing();
        count += std::max(0, playing - lastPlaying);
        lastPlaying = playing;
    }
    int Count() const { return count; }

private:
    static int Playing() {
        int playing = 0;
        for (const SoundSource* source :
             AudioManager::Ins()->transform->Object().GetComponentsInChildren<SoundSource>()) {
            if (source->Object().ActiveSelf()) ++playing;
        }
        return playing;
    }

    int count = 0;
    int lastPlaying = 0;
};

// What happens when, in seconds from the map's build.
struct SequenceTimes {
    std::vector<std::pair<const LTSticker*, double>> folds;  // in the order they began
    // A time of -1 means the event was not seen during the watch, so comparing it with an expected
    // moment fails.
    double clearedFlagOff = -1;
    double tapsBack = -1;          // the sequence no longer ignores taps on the steps
    double interfaceReturns = -1;  // the controls begin to come back
    double sequenceEnds = -1;
    // Overwritten whenever the content has moved, so it ends as the time of the last movement; the
    // other times keep the first sighting.
    double scrollEnds = -1;
    bool shockwaveShown = false;
    // Taken from the current step's first gray image, with 0 for an image that has no material.
    float grayWhenInterfaceReturns = -1;
    int mediumHaptics = 0;
};

class StickingSequenceTest : public testing::Test {
protected:
    // The map of a player who has just cleared the level before `levelIndex` and comes home.
    void LaunchWithClearedRoom(int levelIndex) {
        world.Launch([=](GamePref& pref) {
            pref.LevelIndex = pref.SelectedIndex = levelIndex;
            pref.IsFirstAppOpen = pref.IsDragTut = pref.IsHintTut = false;
            // This flag asks for the sequence. It goes off once the cleared room has folded on,
            // not when the launch has read it.
            pref.IsLTSticking = true;
            // The login calendar, which would open by itself at the sequence's end, has been offered today.
            HomeFeatures::DailyLogin::DailyLoginPref::Ins().IsTodaySuggested = true;
        });
        StepUntilBuilt();
    }

    void StepUntilBuilt() {
        // The instance is tested first because Map() dereferences it, and it may still be null
        // while the home scene loads.
        ASSERT_TRUE(world.StepUntil([] { return LevelTree::Ins() && Map().IsInSequence(); }, 3600));
    }

    // Steps through the whole sequence from the frame of the map's build.
    SequenceTimes Watch(SoundsHeard* sounds = nullptr) {
        SequenceTimes line;
        const double start = Time::Time();
        const auto since = [&] { return Time::Time() - start; };
        const size_t hapticsBefore = Haptics::Triggered().size();
        // The index is capped because the list shows a limited number of levels below the current
        // one. At level 8 the cap gives 5, so the new step is at place 5 and the cleared room at
        // place 4. LevelIndex must be at least 1, or current - 1 becomes a huge index.
        const int current = std::min(GamePref::Ins().LevelIndex, LevelTree::LevelsBelow);
        std::vector<const LTSticker*> stickers{&Map().Steps()[static_cast<size_t>(current - 1)]->RoomSticker()};
        for (const LTSticker* stair : Map().Steps()[static_cast<size_t>(current)]->StairStickers())
            stickers.push_back(stair);
        float lastContentY = Map().scrollRect->content->AnchoredPosition().y;
        bool wasHidden = false;
        while (since() < 6) {
            world.Step();
            if (sounds) sounds->Watch();
            for (const LTSticker* sticker : stickers) {
                // A fold lasts many frames, so a sticker is noted at its first sighting only.
                // Folds first seen in the same frame are listed in the order of `stickers`, the
                // room before the stairs.
                const bool isNoted = std::ranges::any_of(line.folds, [&](auto& fold) { return fold.first == sticker; });
                if (IsFolding(*sticker) && !isNoted) line.folds.emplace_back(sticker, since());
            }
            if (line.clearedFlagOff < 0 && !GamePref::Ins().IsLTSticking) line.clearedFlagOff = since();
            if (line.tapsBack < 0 && !Map().IsSticking()) line.tapsBack = since();
            // A nonzero alpha counts as the return only after a frame at exactly 0. Without this,
            // controls that are not hidden yet would pass as coming back in the first frame.
            wasHidden = wasHidden || Controls().Alpha() == 0;
            if (line.interfaceReturns < 0 && wasHidden && Controls().Alpha() > 0) {
                line.interfaceReturns = since();
                const Material* gray =
                    Map().Steps()[static_cast<size_t>(current)]->grayImages.front()->CurrentMaterial();
                line.grayWhenInterfaceReturns = gray ? gray->GetFloat(MaterialProperty::GrayAmount) : 0;
            }
            if (line.sequenceEnds < 0 && !Map().IsInSequence()) line.sequenceEnds = since();
            const float contentY = Map().scrollRect->content->AnchoredPosition().y;
            if (contentY != lastContentY) line.scrollEnds = since();
            lastContentY = contentY;
            line.shockwaveShown = line.shockwaveShown || Map().shockwave->Object().ActiveSelf();
        }
        // Starts at the number of haptics found before the watch, so those of the launch or of
        // earlier play are left out.
        line.mediumHaptics =
            static_cast<int>(std::ranges::count(Haptics::Triggered().begin() + static_cast<long>(hapticsBefore),
                                                Haptics::Triggered().end(), HapticType::MediumImpact));
        return line;
    }

    static std::vector<double> FoldTimes(const SequenceTimes& line) {
        std::vector<double> times;
        for (const auto& fold : line.folds) times.push_back(fold.second);
        return times;
    }

    // Two and a half frames. An event is seen only at the end of its frame, and delays chained one
    // after another can each add part of a frame.
    static constexpr double Slack = 2.5 * TestWorld::DefaultDelta;
    GameWorld world;
};

// The tolerance for times inside ElementsAre, 2.5 / 60 or about 0.042 seconds: 1.04 matches 1.0,
// while 1.05 does not.
MATCHER_P(Near, expected, "") { return std::abs(arg - expected) <= 2.5 / 60; }

}  // namespace

// Wins the first level by playing it, so the sequence has to follow from the win popup's claim and
// not from preset preferences. Folds begin every 0.5 seconds from 0.5, the last ends at 2.5, the
// colour-up takes 0.75 seconds to 3.25, and the scroll ends 0.75 seconds later at 4.0, when the
// controls return.
TEST_F(StickingSequenceTest, AfterTheFirstClearTheRoomAndItsStairsFoldOnAndTheNewRoomColoursUp) {
    world.LaunchToLevel(0);
    world.PlayToWin();
    const PopupWin& win = PopupPlayer::ReachWinPopup(world);
    PopupPlayer::Press(world, win, "ButtonClaim");
    StepUntilBuilt();
    // Set up only after the build, so the sounds of the level and of the win popup are neither
    // silenced nor counted.
    SoundsHeard collect(SoundType::CollectLevel);
    const SequenceTimes line = Watch(&collect);
    EXPECT_EQ(StepOf(0).RoomSticker().rawImage->GetTexture(), Map().Sticking().RenderTexture());

    // The cleared room of level 1, then the three stairs of level 2.
    ASSERT_EQ(line.folds.size(), 4u);
    EXPECT_EQ(line.folds[0].first, &StepOf(0).RoomSticker());
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(line.folds[k + 1].first, StepOf(1).StairStickers()[k]);
    EXPECT_THAT(FoldTimes(line), ElementsAre(Near(0.5), Near(1.0), Near(1.5), Near(2.0)));
    // The flag goes off when the room's own fold ends, at 0.5 + 0.5, while the stairs are still to
    // come.
    EXPECT_NEAR(line.clearedFlagOff, 1.0, Slack);
    EXPECT_NEAR(line.tapsBack, 3.25, Slack);  // the last stair at 2.5, then the colour-up
    EXPECT_NEAR(line.scrollEnds, 4.0, Slack);
    EXPECT_NEAR(line.interfaceReturns, 4.0, Slack);
    EXPECT_GT(line.sequenceEnds, line.interfaceReturns);
    EXPECT_TRUE(line.shockwaveShown);
    EXPECT_EQ(collect.Count(), 1);
    // One medium haptic for each fold.
    EXPECT_EQ(line.mediumHaptics, 4);
    EXPECT_EQ(StepOf(1).levelText->GetColor(), StepOf(1).textColor);
    // A finished colour-up takes the gray material off the image altogether; it does not leave one
    // with an amount of 0.
    EXPECT_FALSE(StepOf(1).grayImages.front()->CurrentMaterial());
    for (const LTSticker* stair : StepOf(1).StairStickers()) EXPECT_EQ(stair->stickerImage->GetColor(), Color::White());
    EXPECT_FALSE(Map().Sticking().Object().ActiveSelf());
    EXPECT_TRUE(Controls().Interactable());

    // The cleared flag must have been saved, or the relaunch would play the sequence again.
    world.Relaunch();
    world.StepUntilHome();
    EXPECT_FALSE(GamePref::Ins().IsLTSticking);
    EXPECT_FALSE(Map().IsSticking());
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

// Covers a level beyond the cap, where place and level index part. Watch picks its stickers by
// place, so the Index checks are what tie places 4 and 5 to levels 7 and 8.
TEST_F(StickingSequenceTest, AFirstClearOfLevelEightFoldsTheFifthAndSixthStepsOfTheList) {
    LaunchWithClearedRoom(8);
    SoundsHeard progress(SoundType::Progress);
    const SequenceTimes line = Watch(&progress);
    ASSERT_EQ(line.folds.size(), 4u);
    EXPECT_EQ(line.folds[0].first, &Map().Steps()[4]->RoomSticker());
    EXPECT_EQ(Map().Steps()[4]->Index(), 7);
    EXPECT_EQ(line.folds[1].first, Map().Steps()[5]->StairStickers()[0]);
    EXPECT_EQ(Map().Steps()[5]->Index(), 8);
    // Progress sounds at each fold, the room's included, whereas CollectLevel sounds once in a
    // sequence.
    EXPECT_EQ(progress.Count(), 4);
}

TEST_F(StickingSequenceTest, AfterTheLastRoomOfTheCatalogueTheInterfaceComesBackAtOnceWithoutAShockwave) {
    // Assets may not exist before the launch, in which case 16 is used; the assertion on the next
    // line stops the test if the catalogue has another size.
    LaunchWithClearedRoom(Assets::Ins() ? Assets::Ins()->LevelCount() : 16);
    ASSERT_EQ(GamePref::Ins().LevelIndex, Assets::Ins()->LevelCount());
    SoundsHeard collect(SoundType::CollectLevel);
    const SequenceTimes line = Watch(&collect);
    EXPECT_THAT(FoldTimes(line), ElementsAre(Near(0.5), Near(1.0), Near(1.5), Near(2.0)));
    EXPECT_NEAR(line.tapsBack, 2.5, Slack);
    EXPECT_NEAR(line.interfaceReturns, 2.5, Slack);
    // The colour-up runs on meanwhile.
    EXPECT_GT(line.grayWhenInterfaceReturns, 0.5f);
    EXPECT_FALSE(line.shockwaveShown);
    EXPECT_EQ(collect.Count(), 0);
}

TEST_F(StickingSequenceTest, AQuitBeforeTheRoomHasFoldedOnPlaysTheSequenceAgain) {
    LaunchWithClearedRoom(3);
    // The room's fold runs from 0.5 to 1.0 seconds, so at 0.7 it is under way and the flag is
    // still on. The relaunch must then play all four folds, not only the remaining ones.
    world.StepSeconds(0.7);
    EXPECT_TRUE(GamePref::Ins().IsLTSticking);
    world.Relaunch();
    StepUntilBuilt();
    EXPECT_EQ(Watch().folds.size(), 4u);
    EXPECT_FALSE(GamePref::Ins().IsLTSticking);
}

TEST_F(StickingSequenceTest, TapsOnClearedRoomsWaitForTheEndOfTheSequence) {
    LaunchWithClearedRoom(3);
    world.StepUntilHome();
    const LTStep& cleared = StepOf(1);
    // A scroll of zero duration brings the room into view at once. It is repeated after the
    // sequence, which scrolls the map itself.
    Map().ScrollTo(cleared, 0);
    world.Pointer().Click(cleared.roomImage->Object());
    // Gives a tap that was wrongly accepted the time to open its popup.
    world.StepSeconds(0.5);
    EXPECT_FALSE(UIManager::Ins()->IsOpen<PopupLTRoom>());

    world.StepUntil([] { return !Map().IsInSequence(); });
    Map().ScrollTo(cleared, 0);
    world.Pointer().Click(cleared.roomImage->Object());
    EXPECT_EQ(world.StepUntilPopup<PopupLTRoom>().Index(), 1);
}

// Calls OnStuck with no sequence running, for level 2 and for level 0, which has no cleared level
// before it. Each call must add one haptic and one warning, leave the map not sticking and log no
// error.
TEST_F(StickingSequenceTest, AStuckReportOutsideASequenceOnlyVibrates) {
    world.LaunchToHome(2);
    world.StepSeconds(1);
    const size_t haptics = Haptics::Triggered().size();
    for (const int level : {2, 0}) {
        GamePref::Ins().LevelIndex = level;
        Map().OnStuck();
    }
    EXPECT_EQ(Haptics::Triggered().size(), haptics + 2);
    EXPECT_EQ(
        std::ranges::count_if(world.Logs().Warnings(),
                              [](const std::string& line) { return line.find("outside the sticking") != line.npos; }),
        2);
    EXPECT_FALSE(Map().IsSticking());
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

// Feeds the pointer callbacks of the option directly and follows the result on the map: the
// stair's sticker starts folding, finishes, and the option is gone.
TEST_F(StickingSequenceTest, ADraggedStickerThatSnapsOnFoldsItsMapSticker) {
    world.LaunchToHome(3);
    world.StepSeconds(1);
    LTSticker& stair = *StepOf(3).StairStickers()[1];
    LTStickerOption& option = Instantiate(LTStickerOptionTemplate());
    option.Init(stair);
    EXPECT_EQ(option.outlineRenderer->GetSprite(), stair.OutlineSprite());
    ASSERT_TRUE(stair.OutlineSprite());
    // Starts about 0.64 units off the target, so the option does not lie on its sticker before the
    // drag.
    option.GetTransform().SetPosition(stair.GetTransform().Position() + Vector3{0.5f, 0.4f, 0});
    option.Spawn();
    world.StepSeconds(0.1);

    // Held where it is, then let go: it lies within reach of its sticker.
    PointerEventData touch{.Position = PointerDriver::ScreenPoint(option.GetTransform().Position())};
    option.OnPointerDown(touch);
    // Lets the upward move that follows a touch finish before the finger moves.
    world.StepSeconds(option.moveUpDuration);
    // A held option rides touchDistance above the finger, so the finger goes that far below the
    // sticker to bring the option over it.
    touch.Position = PointerDriver::ScreenPoint(stair.GetTransform().Position() - Vector3{0, option.touchDistance, 0});
    option.OnDrag(touch);
    option.OnPointerUp(touch);
    ASSERT_TRUE(world.StepUntil([&] { return IsFolding(stair); }, 120));
    world.StepSeconds(stair.stickDuration + 0.1);
    EXPECT_FALSE(IsFolding(stair));
    EXPECT_FALSE(option.Object().ActiveSelf());
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}
