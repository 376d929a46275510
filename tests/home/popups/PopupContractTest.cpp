/*
 * Holds the popups to shared rules: how they open, close and reopen, which sounds they make, how
 * their pay buttons charge and when their actions run. Tables of popup types drive the tests, each
 * opening the popups through UIManager in a running level. Sound is judged by replacing the clips
 * in the shared AudioManager, which stay replaced after the check.
 */
#include "home/popups/PopupDownloadLevel.h"
#include "home/popups/PopupDropBox.h"
#include "home/popups/PopupLose.h"
#include "home/popups/PopupMoreHint.h"
#include "home/popups/PopupPremium.h"
#include "home/popups/PopupRevive.h"
#include "home/popups/PopupTicket.h"
#include "home/popups/PopupWin.h"
#include "shell/audio/AudioManager.h"
#include "tests/home/popups/PopupsInGame.h"

namespace {

using PopupContract = PopupsInGame;

// One interactable button is enough for true, so a false result means that the whole popup is
// refusing presses.
bool TakesPresses(const Popup& popup) {
    return std::ranges::any_of(popup.Object().GetComponentsInChildren<Button>(), &Button::IsInteractable);
}

// Whether the action sets that sound off within half a second.
bool Plays(TestWorld& world, SoundType sound, const Action& action) {
    // A source does not tell what it plays, so every other sound is made to end at once.
    AudioManager& audio = *AudioManager::Ins();
    // The chosen sound gets a clip of one second and the others one of zero length, so a source
    // still playing at the end can only be the chosen one. The loop relies on Camera being the
    // highest sound type.
    for (int type = 0; type <= static_cast<int>(SoundType::Camera); ++type) {
        const float length = SoundType{type} == sound ? 1.0f : 0.0f;
        audio.soundDict[SoundType{type}] = std::make_shared<AudioClip>(AudioClip{.Length = length});
    }
    // Outlasts the one-second clip, so a play from before the action has ended. The half second
    // after the action is shorter than the clip, so a play it caused is still running when the
    // sources are checked.
    world.StepSeconds(1.5);
    action();
    world.StepSeconds(0.5);
    return std::ranges::any_of(audio.Object().GetComponentsInChildren<SoundSource>(),
                               [](const SoundSource* player) { return player->source->IsPlaying(); });
}

TEST_F(PopupContract, EveryPopupIsCountedUntilItsCloseEndsAndComesBackWhole) {
    Start(3);
    UIManager& ui = *UIManager::Ins();
    for (const std::type_info* type :
         {&typeid(PopupTicket), &typeid(PopupPremium), &typeid(PopupWin), &typeid(PopupRevive), &typeid(PopupLose),
          &typeid(PopupMoreHint), &typeid(PopupDropBox)}) {
        // The second opening shows whether the close animation left the popup faded, shrunk or
        // without working buttons.
        for (const char* opening : {"first", "second"}) {
            Popup& popup = *ui.Open(*type);
            SCOPED_TRACE(popup.Object().Name() + ", " + opening + " opening");
            EXPECT_TRUE(ui.IsAnyPopupOpen());
            world.Step(2);
            // Two frames in, the popup is counted as open but is still animating, and a press must
            // not get through yet.
            EXPECT_FALSE(TakesPresses(popup));
            world.StepSeconds(1.5);
            EXPECT_TRUE(TakesPresses(popup));
            for (const CanvasGroup* group : popup.Object().GetComponentsInChildren<CanvasGroup>()) {
                if (group->Object().Name() != "Box") continue;
                EXPECT_EQ(group->Alpha(), 1);
                EXPECT_FLOAT_EQ(group->GetTransform().LocalScale().x, 1);
            }

            popup.Close();
            world.Step(2);
            EXPECT_TRUE(ui.IsAnyPopupOpen());
            EXPECT_FALSE(TakesPresses(popup));
            // Opening a popup that is still closing returns the same instance and does not call
            // off the close, which still runs to its end.
            EXPECT_EQ(ui.Open(*type), &popup);
            StepUntilClosed(popup);
            EXPECT_FALSE(ui.IsAnyPopupOpen());
        }
    }
}

TEST_F(PopupContract, EachPopupHasItsOpeningSoundAndOnlySomeAClosingOne) {
    struct Case {
        const std::type_info& type;
        SoundType opening;
        bool hasClosingSound;
    };
    using enum SoundType;
    const Case cases[] = {{typeid(PopupTicket), PopupShow, true},
                          {typeid(PopupMoreHint), PopupShow, true},
                          {typeid(PopupDownloadLevel), PopupShow, true},
                          {typeid(PopupPremium), Unbox, false},
                          {typeid(PopupWin), Win, false},
                          {typeid(PopupRevive), TimeOut, false},
                          {typeid(PopupLose), Lose, false}};
    Start(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(TypeName(c.type));
        EXPECT_TRUE(Plays(world, c.opening, [&] { UIManager::Ins()->Open(c.type); }));
        // The wait inside Plays also gives the opening animation time to finish before the close
        // is requested.
        EXPECT_EQ(Plays(world, PopupDisappear, [&] { UIManager::Ins()->Close(c.type); }), c.hasClosingSound);
    }
}

// Takes each pay button through three outcomes: an advert that cannot be displayed, one that is
// closed without a reward, and a ticket. The first two must leave holdings and popup as they were,
// so that the button can be pressed again.
TEST_F(PopupContract, PayButtonsSurviveAdvertsThatComeToNothingAndChargeOnceForAFlurryOfPresses) {
    struct Case {
        const std::type_info& type;
        const char* button;
    };
    for (const Case& c : {Case{typeid(PopupPremium), "ButtonGetAd"}, Case{typeid(PopupWin), "ButtonClaimX"},
                          Case{typeid(PopupRevive), "ButtonReviveAd"}, Case{typeid(PopupMoreHint), "ButtonUseAd"},
                          Case{typeid(PopupDropBox), "ButtonOpen"}}) {
        SCOPED_TRACE(c.button);
        // A fresh start for each case, so tickets or rewards from the previous popup do not carry
        // over.
        Start(3);
        const Popup& popup = *UIManager::Ins()->Open(c.type);
        const auto holdings = [] { return std::tuple(Pref().CoinCount, Pref().HintCount, Pref().IsPremiumUnlocked()); };
        const auto before = holdings();
        world.Step(2);

        for (const bool isDisplayed : {false, true}) {
            TestAdverts::Script().DisplaysSucceed = isDisplayed;
            Press(popup, c.button);
            EXPECT_EQ(StepUntilAdvert(), isDisplayed);
            TestAdverts::Close();
            world.StepSeconds(3);
            ASSERT_TRUE(IsOpen(popup));
            EXPECT_EQ(holdings(), before);
        }

        Pref().TicketCount = 5;
        Press(popup, c.button);
        const Vector2 point = world.Pointer().Position();
        // Clicks the same screen point until the popup has closed, up to 500 times. Of the 5
        // tickets exactly one may go, leaving 4, however many clicks land during the close.
        for (int press = 0; press < 500 && IsOpen(popup); ++press) world.Pointer().Click(point);
        EXPECT_EQ(Pref().TicketCount, 4);
        EXPECT_FALSE(IsOpen(popup) || IsBlocked());
    }
}

TEST_F(PopupContract, PremiumRunsOnlyTheChosenActionOnceAndAfterItsCloseAnimation) {
    // The one ticket pays for ButtonGetAd, which comes second; skipping needs none.
    Start(3, [](GamePref& pref) { pref.TicketCount = 1; });
    std::string ran;
    for (const std::string button : {"ButtonSkip", "ButtonGetAd"}) {
        ran.clear();
        // Each action appends its button's name, so one comparison shows both which ran and how
        // often: a skip run twice would read "ButtonSkipButtonSkip".
        UIManager::Ins()->Open<PopupPremium>()->OnGet([&] { ran += "ButtonGetAd"; }).OnSkip([&] {
            ran += "ButtonSkip";
        });
        const auto& popup = world.StepUntilPopup<PopupPremium>();
        Press(popup, button);
        EXPECT_EQ(ran, "");
        StepUntilClosed(popup);
        EXPECT_EQ(ran, button);

        // Opened again without actions and closed. Were the actions of the previous opening still
        // attached, `ran` would grow.
        UIManager::Ins()->Open<PopupPremium>();
        world.StepUntilPopup<PopupPremium>().Close();
        StepUntilClosed(popup);
        EXPECT_EQ(ran, button);
    }
}

}  // namespace
