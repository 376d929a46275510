/*
 * Drives AppReviewManager against a scripted store and checks the order of its calls, what it
 * stores and how it reports a failure. The flow runs in steps: a request fetches review
 * information, a launch uses it up, and both advance only as the world is stepped. Each test
 * builds its own world, so the script and the logs are set after that.
 */
#include <gmock/gmock.h>

#include "platform/prefs.h"
#include "platform/review.h"
#include "services/AppReviewManager.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ReviewWorld : TestWorld {
    ReviewWorld() { Spawn(); }

    // Kept apart from the constructor because a test that restarts the world has to spawn the
    // managers again. It hides the base's template of the same name, hence the qualified call
    // below.
    void Spawn() {
        SpawnRecordManagers();
        TestWorld::Spawn<AppReviewManager>("AppReviewManager");
    }
    AppReviewManager& Review() const { return *AppReviewManager::Ins(); }
};

TEST(AppReview, TheFirstRequestIsStoredAtOnceAndEveryLaterOneOnlyLogs) {
    ReviewWorld world;
    world.Review().Review();
    EXPECT_EQ(world.Review().Rate(), 0);
    world.Step(12);
    EXPECT_THAT(TestReview::Calls(), ElementsAre("RequestReviewFlow", "LaunchReviewFlow"));

    world.Restart();  // without a quit, so only the store's own save counts
    world.Spawn();
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetInt(AppReviewManager::Key, -1), 0);
    world.Review().Review();
    world.Step(12);
    EXPECT_THAT(TestReview::Calls(), IsEmpty());
    EXPECT_THAT(world.Logs().Infos(), testing::Contains("AppReviewManager Review"));
}

TEST(AppReview, ReviewingLastsUntilTheFrameAfterTheLaunchCompleted) {
    ReviewWorld world;
    // Holds the launch open until Close, so the test picks the frame in which it ends.
    TestReview::Script().ClosesItself = false;
    world.Review().Review();
    ASSERT_TRUE(world.StepUntil([&] { return world.Review().Reviewing(); }, 20));
    TestReview::Close();
    world.Step();  // the launch completes in this frame
    EXPECT_TRUE(world.Review().Reviewing());
    world.Step();
    EXPECT_FALSE(world.Review().Reviewing());
}

TEST(AppReview, ALaunchAfterAnEarlierOneWaitsForReviewInformationOfItsOwn) {
    ReviewWorld world;
    AppReviewManager& review = world.Review();
    review.RequestReview();
    review.LaunchReview();
    world.Step(12);
    ASSERT_THAT(TestReview::Calls(), ElementsAre("RequestReviewFlow", "LaunchReviewFlow"));

    // The first launch used up the information, so this one stays pending. The request below
    // releases it without a further LaunchReview.
    review.LaunchReview();
    world.Step(12);
    EXPECT_EQ(TestReview::Calls().size(), 2U) << "nothing to launch with yet";
    review.RequestReview();
    world.Step(12);
    EXPECT_THAT(TestReview::Calls(),
                ElementsAre("RequestReviewFlow", "LaunchReviewFlow", "RequestReviewFlow", "LaunchReviewFlow"));
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST(AppReview, FailuresAreLoggedByName) {
    struct Case {
        ReviewErrorCode request;
        ReviewErrorCode launch;
        std::vector<std::string> calls;
        std::string error;
    };
    // A failed request ends the flow before any launch; a failed launch has both calls behind it.
    for (const Case& c : {Case{ReviewErrorCode::ErrorRequestingFlow,
                               ReviewErrorCode::NoError,
                               {"RequestReviewFlow"},
                               "ErrorRequestingFlow"},
                          Case{ReviewErrorCode::NoError,
                               ReviewErrorCode::ErrorLaunchingFlow,
                               {"RequestReviewFlow", "LaunchReviewFlow"},
                               "ErrorLaunchingFlow"}}) {
        ReviewWorld world;
        TestReview::Script().RequestError = c.request;
        TestReview::Script().LaunchError = c.launch;
        world.Review().Review();
        world.Step(20);
        EXPECT_EQ(TestReview::Calls(), c.calls);
        EXPECT_THAT(world.Logs().Errors(), ElementsAre(c.error));
        EXPECT_FALSE(world.Review().Reviewing());
    }
}

}  // namespace
