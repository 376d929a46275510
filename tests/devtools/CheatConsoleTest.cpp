/*
 * Checks the cheat console on its own, inside a launched game, and through the cheats on its
 * panel. The lone console lives in a small world with exact frame times, so that taps, glides and
 * fades can be counted in frames. The panel tests switch the console on by its setting, launch the
 * game, open the panel, fill in a row and press a button. They then read the saved preferences,
 * the level manager, the popups and the number of warnings, since a refused cheat shows itself by
 * what stays unchanged.
 */
#include <gmock/gmock.h>

#include "devtools/cheat/CheatButton.h"
#include "devtools/cheat/CheatConsole.h"
#include "home/features/daily_quest/DailyQuestConf.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/lucky_spin/SpinPref.h"
#include "home/popups/PopupSettings.h"
#include "home/popups/PopupWin.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "platform/textinput.h"
#include "play/level/LevelManager.h"
#include "play/screen/CanvasGame.h"
#include "play/tutorial/Tutorial.h"
#include "scenes/devtools/CheatConsoleBuilder.h"
#include "shell/Bootstrapper.h"
#include "shell/GamePref.h"
#include "shell/popups/UIManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PopupPlayer.h"
#include "tests/support/UIWorld.h"
#include "tests/support/VectorMatchers.h"

using namespace HomeFeatures::DailyQuest;
using Dravik::Toolkit::CheatButton;
using Dravik::Toolkit::CheatConsole;

namespace {

// The console on its own, in a world of 1/64 s frames, which keep the sums of frame times exact.
struct CheatConsoleTest : testing::Test {
    // The world member is initialised before this body runs, so it exists when the console is
    // built. The hide flag is set before any frame passes, which lets the first fade be counted
    // from creation.
    explicit CheatConsoleTest(bool isHideButton = false) {
        const BuildScope scope;
        BuildCheatConsole(SceneObject::Create("Managers").GetTransform());
        console = Object<CheatConsole>("CheatConsole");
        console->isHideButton = isHideButton;
        button = Object<CheatButton>("CheatButton");
    }

    template <class T>
    static T* Object(const std::string& name) {
        return SceneObject::Find(name)->template GetComponent<T>();
    }
    bool IsPanelShown() const { return console->cheatPanel->ActiveSelf(); }
    Vector2 ButtonAt() const { return button->myTransform->AnchoredPosition(); }
    float Alpha() const { return button->canvasGroup->Alpha(); }
    // The screen point of an anchored position, on the 1080 by 1920 canvas.
    static Vector2 ScreenPoint(Vector2 anchored) { return anchored + Vector2{540, 960}; }

    UIWorld world{1.0 / 64.0};
    CheatConsole* console = nullptr;
    CheatButton* button = nullptr;
};

// GoogleTest creates fixtures without arguments, so the flag has to come in through a subclass.
struct HiddenCheatConsoleTest : CheatConsoleTest {
    HiddenCheatConsoleTest() : CheatConsoleTest(true) {}
};

}  // namespace

TEST_F(CheatConsoleTest, SnapsToTheNearerEdgeAndPullsACornerIn) {
    struct Case {
        Vector2 releasedAt, snapsTo;
    };
    // The button's centre is kept within 480 across and 900 up or down. From (-300, 850) the left
    // edge is 180 away and the top 50, so it goes to the top. From (-100, -700) the bottom wins
    // with 200 against 380. (600, 1000) lies beyond both limits and is pulled back to the corner,
    // and the exact centre goes right.
    for (const Case c : {Case{{0, 0}, {480, 0}}, Case{{-300, 850}, {-300, 900}}, Case{{600, 1000}, {480, 900}},
                         Case{{-100, -700}, {-100, -900}}}) {
        button->myTransform->SetAnchoredPosition(c.releasedAt);
        EXPECT_EQ(button->FindSnapPosition(), c.snapsTo) << c.releasedAt.x << ", " << c.releasedAt.y;
    }
}

TEST_F(CheatConsoleTest, ATapOpensThePanelAndADragMovesTheButtonWhichGlidesToTheEdgeInUnscaledTime) {
    world.mouse.Click(ScreenPoint(ButtonAt()));
    EXPECT_TRUE(IsPanelShown());
    // Closed again so that the check after the drag can tell whether the release opened it.
    console->CloseCheatPanel();

    // At a quarter of the speed, a glide in scaled time would need four times as many frames and
    // miss the counts below.
    Time::SetTimeScale(0.25f);
    world.mouse.Press(ScreenPoint(ButtonAt()));
    world.mouse.Glide(ScreenPoint({-300, 850}));
    EXPECT_EQ(ButtonAt(), Vector2(-300, 850));
    world.mouse.Release();
    EXPECT_FALSE(IsPanelShown()) << "the release that ends a drag";

    // A tenth of a second of real time, whatever the time scale: 6.4 frames of 1/64 s, the release's among them.
    world.Step(5);
    // Six of the 6.4 frames have passed, so the button is close to 900 but not there. The seventh
    // frame ends the glide and must land exactly on the edge, without overshoot.
    EXPECT_GT(ButtonAt().y, 890);
    EXPECT_LT(ButtonAt().y, 900);
    world.Step();
    EXPECT_EQ(ButtonAt(), Vector2(-300, 900));
    Time::SetTimeScale(1);
}

TEST_F(HiddenCheatConsoleTest, FadesAfterASecondAtCreationAfterADragAndAfterThePanelCloses) {
    const auto expectFade = [this](const char* when) {
        SCOPED_TRACE(when);
        // The wait is in scaled time, the fade in real time.
        Time::SetTimeScale(2);
        // Counted from the start of the wait: at time scale 2 a second lasts 32 frames, so frame
        // 31 is still opaque and frame 33 is not. The fade then needs 64 real-time frames, so
        // something is left at frame 94 and nothing at frame 96. Were the two clocks mixed up, one
        // of these four checks would fail.
        world.Step(31);
        EXPECT_EQ(Alpha(), 1);
        world.Step(2);
        EXPECT_LT(Alpha(), 1);
        world.Step(61);
        EXPECT_GT(Alpha(), 0);
        world.Step(2);
        EXPECT_LE(Alpha(), 0);
        Time::SetTimeScale(1);
    };
    expectFade("at creation");

    world.mouse.Press(ScreenPoint(ButtonAt()));
    world.mouse.Glide(ScreenPoint({100, 100}), 4);
    // The button had faded out; taking hold of it brings it back to full, and it stays so while
    // held. The next wait starts with the release.
    EXPECT_EQ(Alpha(), 1);
    world.mouse.Release();
    expectFade("after a drag");

    console->OpenCheatPanel();
    console->CloseCheatPanel();
    expectFade("after the panel closes");
}

TEST(CheatConsoleInTheGame, ComesOnlyWithItsSettingAndOutlivesTheSceneLoad) {
    {
        // The inner scope ends this game before the second one starts, so the two do not share a
        // world.
        GameWorld world;
        world.LaunchToHome(2);
        EXPECT_EQ(SceneObject::Find("CheatConsole"), nullptr);
    }
    GameWorld world;
    // Settings last as long as their run.
    Settings::Set(CheatConsole::SettingKey, "true");
    world.LaunchToHome(2);
    ASSERT_NE(SceneObject::Find("CheatConsole"), nullptr);
    // The launch has gone on to the home scene by now, so an active object here has lived through
    // the load.
    EXPECT_TRUE(SceneObject::Find("CheatConsole")->ActiveInHierarchy());
}

TEST(CheatActions, HideFlipsEachGroupOfTheInGameScreen) {
    GameWorld world;
    world.LaunchToLevel(1);
    CanvasGame& screen = *CanvasGame::Ins();
    ASSERT_EQ(screen.cheatHideUIGroups.size(), 2u);
    CanvasGroup& top = *screen.cheatHideUIGroups[0];
    CanvasGroup& bottom = *screen.cheatHideUIGroups[1];
    // A value between the ends shows the rule of the flip: 0.3 becomes 1, and the next call takes
    // it to 0. Each group goes by its own alpha, so the two can end up opposite to each other.
    bottom.SetAlpha(0.3f);

    screen.CheatHideUI();
    EXPECT_EQ(top.Alpha(), 0);
    EXPECT_EQ(bottom.Alpha(), 1);
    screen.CheatHideUI();
    EXPECT_EQ(top.Alpha(), 1);
    EXPECT_EQ(bottom.Alpha(), 0);
}

namespace {

// The game with the console, whose panel is worked through the pointer.
struct CheatPanelTest : testing::Test {
    // An ASSERT that fails in here leaves just this helper, and the calling test runs on with the
    // failure recorded.
    void OpenPanel() {
        world.Pointer().Click(*SceneObject::Find("CheatButton"));
        ASSERT_TRUE(SceneObject::Find("CheatPanel")->ActiveSelf());
    }
    // Sets the text directly instead of typing it. The row must exist and hold an input field, as
    // neither lookup is checked.
    void Type(const std::string& row, const std::string& text) {
        SceneObject::Find(row)->GetComponentInChildren<InputField>()->SetText(text);
    }
    // Takes the caption, so "Go To Level" clicks the object "Button_Go To Level".
    void Press(const std::string& button) { world.Pointer().ClickButton("Button_" + button); }
    // A quest without stored data counts as 0, so one that was never started can be compared like
    // the others.
    static int QuestProgress(QuestType type) {
        const QuestData* data = DailyQuestPref::Ins().QuestDataDict.Find(type);
        return data ? data->Current : 0;
    }
    // The enum value serves as the index in the dropdown, which therefore has to list the quests
    // in enum order.
    static void ChooseQuest(QuestType type) {
        SceneObject::Find("QuestRow")->GetComponentInChildren<Dropdown>()->SetValue(static_cast<int>(type));
    }

    // Runs after the world member is set up and before the test body launches the game, because
    // the console is created at launch only if the setting is there.
    CheatPanelTest() { Settings::Set(CheatConsole::SettingKey, "true"); }

    GameWorld world;
};

}  // namespace

TEST_F(CheatPanelTest, TheLevelCheatPlaysTheTypedLevelAheadOrAsAReplay) {
    // Both flags start as true, so finding them false later is the work of the cheat.
    world.LaunchToHome(2, [](GamePref& pref) { pref.IsDragTut = pref.IsHintTut = true; });
    OpenPanel();
    // The field counts from one and the preferences from zero: index 2 is offered as 3, and a
    // typed 5 becomes index 4.
    EXPECT_EQ(SceneObject::Find("LevelRow")->GetComponentInChildren<InputField>()->Text(), "3");
    Type("LevelRow", "5");
    Press("Go To Level");
    EXPECT_EQ(GamePref::Ins().SelectedIndex, 4);
    EXPECT_EQ(GamePref::Ins().LevelIndex, 4);
    EXPECT_FALSE(GamePref::Ins().IsDragTut);
    EXPECT_FALSE(GamePref::Ins().IsHintTut);
    world.StepUntilPlayable();
    EXPECT_THAT(CanvasGame::Ins()->levelText->Text(), testing::HasSubstr("5"));
    EXPECT_FALSE(LevelManager::Ins()->IsReplay());

    // With progress at index 7, typed level 2 (index 1) lies behind it. It is selected and played
    // as a replay, and the progress must not fall back to it.
    GamePref::Ins().LevelIndex = 7;
    Type("LevelRow", "2");
    Press("Go To Level");
    world.StepUntilPlayable();
    EXPECT_EQ(GamePref::Ins().SelectedIndex, 1);
    EXPECT_EQ(GamePref::Ins().LevelIndex, 7);
    EXPECT_TRUE(LevelManager::Ins()->IsReplay());
}

TEST_F(CheatPanelTest, TheLevelCheatRefusesLevelsOutsideItsBoundAfterSwitchingTheTutorialsOff) {
    world.LaunchToHome(2);
    OpenPanel();
    // Zero, a negative number, two numbers beyond the bound, of which the second is the largest
    // 32-bit integer, and two texts that are no number.
    for (const char* text : {"0", "-3", "1000001", "2147483647", "five", ""}) {
        SCOPED_TRACE(text);
        // Set anew on every turn, since even a refused press switches both off.
        GamePref::Ins().IsDragTut = GamePref::Ins().IsHintTut = true;
        Type("LevelRow", text);
        Press("Go To Level");
        world.Step(5);
        EXPECT_FALSE(GamePref::Ins().IsDragTut);
        EXPECT_FALSE(GamePref::Ins().IsHintTut);
        EXPECT_EQ(GamePref::Ins().SelectedIndex, 2);
        EXPECT_EQ(GamePref::Ins().LevelIndex, 2);
    }
    // Six refusals but four warnings: the four numbers are reported, while "five" and the empty
    // text are dropped silently.
    EXPECT_EQ(world.Logs().Warnings().size(), 4u);
}

TEST_F(CheatPanelTest, TheHintCheatSetsTheCountThatIsSavedAndRefusesANegativeOne) {
    world.LaunchToHome(2);
    OpenPanel();
    EXPECT_EQ(SceneObject::Find("HintRow")->GetComponentInChildren<InputField>()->Text(), "1000");
    // Pressed without typing, so the field's preset value is what gets applied.
    Press("Set Hints");
    EXPECT_EQ(GamePref::Ins().HintCount, 1000);
    Type("HintRow", "-5");
    Press("Set Hints");
    Type("HintRow", "many");
    Press("Set Hints");
    EXPECT_EQ(GamePref::Ins().HintCount, 1000);
    // As with the levels, the negative number is reported and the text that is no number is not.
    EXPECT_EQ(world.Logs().Warnings().size(), 1u);

    // The relaunch makes this a check of what was stored rather than of the object in memory. The
    // comma in the pattern ends the number, so 10000 would not match.
    world.Relaunch();
    EXPECT_THAT(Prefs::GetString("GamePref"), testing::HasSubstr(R"("HintCount":1000,)"));
}

TEST_F(CheatPanelTest, TheCompleteLevelCheatEndsAFirstClearWithoutTheWin) {
    world.LaunchToLevel(1);
    OpenPanel();
    Press("Complete Level");
    // The progress moves on as after a real clear, yet the level does not count as won. The flow
    // goes straight on to the capture screen, which takes input once it is ready.
    EXPECT_EQ(GamePref::Ins().LevelIndex, 2);
    EXPECT_TRUE(GamePref::Ins().IsLTSticking);
    EXPECT_FALSE(LevelManager::Ins()->IsWin());
    const CanvasGroup& capture = *CanvasGame::Ins()->showCapture->canvasGroup;
    EXPECT_TRUE(world.StepUntil([&] { return capture.Interactable(); }));
}

TEST_F(CheatPanelTest, TheCompleteLevelCheatOnAReplayLeavesTheProgressAlone) {
    world.LaunchToHome(3);
    // Level index 1 is behind the progress of 3, which makes this a replay.
    world.OpenLevel(1);
    // Read before the cheat, since the launch may have left any count here.
    const int quest = QuestProgress(QuestType::CompleteLevel);
    OpenPanel();
    Press("Complete Level");
    EXPECT_EQ(GamePref::Ins().LevelIndex, 3);
    EXPECT_FALSE(GamePref::Ins().IsLTSticking);
    EXPECT_EQ(QuestProgress(QuestType::CompleteLevel), quest);
}

TEST_F(CheatPanelTest, TheQuestCheatAdvancesAQuestByItsWholeTargetAndSkipsAnUnconfiguredOne) {
    world.LaunchToHome(3);
    const int target = DailyQuestConf::Ins().QuestConfigDict.Find(QuestType::CompleteSticker)->Target;
    OpenPanel();
    ChooseQuest(QuestType::CompleteSticker);
    Press("Complete Quest");
    EXPECT_EQ(QuestProgress(QuestType::CompleteSticker), target);

    // The second half needs a quest without configuration. If Revive ever gets one, the test stops
    // here with this message instead of failing further down.
    ASSERT_FALSE(DailyQuestConf::Ins().QuestConfigDict.ContainsKey(QuestType::Revive))
        << "no quest of the shipped ones";
    ChooseQuest(QuestType::Revive);
    Press("Complete Quest");
    EXPECT_EQ(QuestProgress(QuestType::Revive), 0);
    EXPECT_EQ(world.Logs().Warnings().size(), 1u);
}

TEST_F(CheatPanelTest, TheFinishingCheatsDoNothingWhereNoLevelIsInPlay) {
    // Past the drop box level, so that a stage cheat on a room would open its popup too.
    world.LaunchToHome(8);
    using HomeFeatures::LuckySpin::SpinPref;
    struct Place {
        const char* name;
        std::function<void()> reach;
    };
    const Place places[] = {
        {"the home screen", [] {}},
        {"a review",
         [&] {
             Bootstrapper::Ins()->Review(2);
             world.StepSeconds(2);
         }},
        {"a level at its end",
         [&] {
             world.OpenLevel(8);
             OpenPanel();
             Press("Complete Level");
             world.StepSeconds(2);
         }},
    };
    // The places are visited in one game, in this order, so each starts from where the last one
    // ended.
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        place.reach();
        // Taken after the place is reached, because getting to the last one completes a level and
        // so moves these values itself.
        const int levelIndex = GamePref::Ins().LevelIndex;
        const int spins = SpinPref::Ins().LevelCount;
        const int quest = QuestProgress(QuestType::CompleteLevel);
        const size_t warnings = world.Logs().Warnings().size();
        OpenPanel();
        Press("Complete Level");
        for (int i = 0; i < 3; ++i) Press("Complete Stage");
        world.StepSeconds(2);
        EXPECT_EQ(GamePref::Ins().LevelIndex, levelIndex);
        EXPECT_EQ(SpinPref::Ins().LevelCount, spins);
        EXPECT_EQ(QuestProgress(QuestType::CompleteLevel), quest);
        EXPECT_FALSE(LevelManager::Ins()->IsWin());
        EXPECT_FALSE(UIManager::Ins()->IsAnyPopupOpen());
        // One press of Complete Level and three of Complete Stage, with one warning for each.
        EXPECT_EQ(world.Logs().Warnings().size(), warnings + 4);
    }
}

TEST_F(CheatPanelTest, TheLevelCheatLeavesNoPopupOpenAndNoTutorialRunning) {
    world.LaunchToLevel();
    // Makes sure that there is a tutorial to stop; without it the checks below would pass for
    // nothing.
    ASSERT_TRUE(Tutorial::Ins()->IsDragTutoring());
    UIManager::Ins()->Open<PopupSettings>();
    OpenPanel();
    Type("LevelRow", "2");
    Press("Go To Level");
    EXPECT_FALSE(UIManager::Ins()->IsAnyPopupOpen());
    EXPECT_FALSE(Tutorial::Ins()->IsDragTutoring());
    EXPECT_FALSE(Tutorial::Ins()->handTransform->Object().ActiveSelf());
    world.StepUntilPlayable();
    EXPECT_EQ(GamePref::Ins().SelectedIndex, 1);
    EXPECT_FALSE(UIManager::Ins()->IsAnyPopupOpen());
    // A tutorial that starts with a delay would have shown up by the end of these two seconds.
    world.StepSeconds(2);
    EXPECT_FALSE(Tutorial::Ins()->IsDragTutoring());
    EXPECT_FALSE(Tutorial::Ins()->handTransform->Object().ActiveSelf());
}

// The win popup raises the input blocker while its coins fly. Closed at once, it lowers it no more, and the coins that
// land later no longer lead home.
TEST_F(CheatPanelTest, TheLevelCheatPressedDuringAWinClaimLeavesTheNewLevelTakingDrags) {
    world.LaunchToLevel(1);
    world.PlayToWin();
    const PopupWin& win = PopupPlayer::ReachWinPopup(world);
    PopupPlayer::Press(world, win, "ButtonClaim");
    // Confirms that the claim is still in progress when the cheat is pressed.
    ASSERT_TRUE(UIManager::Ins()->inputBlocker->ActiveSelf());
    OpenPanel();
    Type("LevelRow", "3");
    Press("Go To Level");
    world.StepUntilPlayable();
    EXPECT_EQ(GamePref::Ins().SelectedIndex, 2);
    // Time for the coins to land, after which the game screen must still be the active one.
    world.StepSeconds(3);
    EXPECT_TRUE(CanvasGame::Ins()->IsActive());
    EXPECT_FALSE(UIManager::Ins()->inputBlocker->ActiveSelf());
    // Goes beyond the blocker's flag: a drag has to get through to the level.
    EXPECT_TRUE(world.Player().PlaceNext());
}
