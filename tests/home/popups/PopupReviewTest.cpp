#include <gmock/gmock.h>

#include <algorithm>

#include "home/popups/PopupReview.h"
#include "platform/ads.h"
#include "platform/review.h"
#include "platform/ui.h"
#include "services/AppReviewManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PopupPlayer.h"

namespace {

// Counts exact matches in the recorded calls, so 0 means that the call was not made.
long Calls(const std::string& call) { return std::ranges::count(TestReview::Calls(), call); }

// No flow of the game opens it, so the tests do.
class ReviewPopup : public testing::Test {
protected:
    // Runs after each test, so an error logged anywhere along the way fails it even if its own
    // checks pass.
    void TearDown() override { EXPECT_EQ(world.Logs().Errors(), std::vector<std::string>{}); }

    PopupReview& Open() {
        UIManager::Ins()->Open<PopupReview>();
        return world.StepUntilPopup<PopupReview>();
    }
    void Press(const PopupReview& popup, const std::string& button) { PopupPlayer::Press(world, popup, button); }
    static int StoredRate() { return AppReviewManager::Ins()->Rate(); }

    GameWorld world;
};

TEST_F(ReviewPopup, AGoodRatingGoesOnToTheStoreReviewAndEveryRatingIsStored) {
    for (const int stars : {3, 4, 5}) {
        // Each rating gets a fresh start. The expected count of exactly 1 relies on no calls being
        // carried over from the pass before.
        world.Restart();
        world.LaunchToHome();
        PopupReview& popup = Open();
        Press(popup, "Star" + std::to_string(stars));
        Press(popup, "ButtonSubmit");
        PopupPlayer::StepUntilClosed(world, popup);
        world.Step(12);
        EXPECT_EQ(StoredRate(), stars);
        // The flow is requested whatever the rating, but launched from 4 stars up: 3 gives one
        // request and no launch, 4 gives one of each.
        EXPECT_EQ(Calls("RequestReviewFlow"), 1) << stars;
        EXPECT_EQ(Calls("LaunchReviewFlow"), stars >= 4 ? 1 : 0) << stars;
    }
}

TEST_F(ReviewPopup, ClosingStoresZeroSoTheWinScreenNeverAsksByItself) {
    world.LaunchToHome();
    PopupReview& popup = Open();
    Press(popup, "ButtonClose");
    PopupPlayer::StepUntilClosed(world, popup);
    EXPECT_EQ(StoredRate(), 0);
    // Calls the manager directly to show that the stored zero holds it back; the steps after it
    // leave time for a launch to turn up.
    AppReviewManager::Ins()->Review();
    world.Step(12);
    EXPECT_EQ(Calls("LaunchReviewFlow"), 0);
}

TEST_F(ReviewPopup, ASecondOpeningShowsThePreviousChoiceAndNoMediumRectangleEverShows) {
    world.LaunchToHome();
    PopupReview& popup = Open();
    // Before a first choice the popup stands at 5 with the rate-us object in place of submit.
    // Choosing a star swaps the two, and the swap outlasts closing.
    EXPECT_EQ(popup.CurrentRate(), 5);
    EXPECT_TRUE(popup.rateUsGo->ActiveSelf());
    EXPECT_FALSE(popup.submitGo->ActiveSelf());
    Press(popup, "Star2");
    Press(popup, "ButtonClose");
    PopupPlayer::StepUntilClosed(world, popup);

    Open();
    EXPECT_EQ(popup.CurrentRate(), 2);
    EXPECT_FALSE(popup.rateUsGo->ActiveSelf());
    EXPECT_TRUE(popup.submitGo->ActiveSelf());
    // Star images count from 0, so a rate of 2 lights indices 0 and 1, and index 2 is the first
    // dark one.
    EXPECT_EQ(popup.starImages[1]->GetColor(), popup.enableColor);
    EXPECT_EQ(popup.starImages[2]->GetColor(), popup.disableColor);
    for (const char* call : {"CreateMRec", "ShowMRec"}) {
        EXPECT_EQ(std::ranges::count(TestAdverts::Calls(), std::string(call)), 0) << call;
    }
}

}  // namespace
