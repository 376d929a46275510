/*
 * Lets the automatic player win three levels on a fresh data folder, then compares the event lines
 * found in that folder with patterns built level by level. Lines are picked by event name, so
 * other events do not disturb the comparison. Among the picked ones a missing, repeated or
 * misplaced line fails the test.
 */
#include <gmock/gmock.h>

#include "app/autoplay/AutoplaySession.h"
#include "platform/text.h"
#include "tests/support/EventLines.h"
#include "tests/support/GameWorld.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Matcher;
using testing::MatchesRegex;

namespace {

// A first load and a first win of level n, as the catalogue of events has them; play times vary.
void ExpectFirstPlay(std::vector<Matcher<std::string>>& lines, int n) {
    // MatchesRegex has to match the whole line, so the values written out here are exact and just
    // the parts given as a pattern, such as durations, may vary.
    const auto line = [&](const char* format, int level) { lines.push_back(MatchesRegex(Format(format, level))); };
    line("analytics event checkpoint_start level:text={0} day_retention:int64=0", n);
    line("attribution event af_level_start_{0}", n);
    line("analytics event level_start level:text={0} day:int64=0 af_win:text=False retry:int64=0", n);
    line(
        "analytics event level_complete level:text={0} duration_complete:int64=[0-9]+ retry:int64=0 "
        "passed_sticker:int64=[0-9]+",
        n);
    line("attribution event af_level_achieved_{0}", n);
    line(
        "analytics event checkpoint_end level:text={0} retry_level:int64=0 duration:int64=[0-9]+ "
        "booster_spend:int64=0 lose:int64=0 coin_spend:int64=0 ads_count:int64=0 day_retention:int64=0",
        n);
    // Winning moves the player on: after level 1 the property is expected to be 2.
    line("analytics user_property Level value:text={0}", n + 1);
    line(
        "analytics event coins_earn level:text={0} placement:text=ingame_popup_win claim_type:text=free "
        "value:int64=20",
        n);
}

}  // namespace

TEST(AutoplayEvents, ThreeLevelsOnAFreshFolderReportEveryFirstLoadAndWinInOrder) {
    AutoplayReport report;
    GameWorld world;
    AutoplaySession::Begin(3, report);
    world.Launch();
    ASSERT_TRUE(world.StepUntil(Application::IsQuitRequested, 60'000));
    world.Quit();
    const std::string folder = world.DataFolder();

    std::vector<Matcher<std::string>> expected;
    for (int level = 1; level <= 3; ++level) {
        ExpectFirstPlay(expected, level);
        // Home after the first win, the login calendar's free share is taken, then the rooms of the first pack
        // download, with their reward.
        if (level == 1) {
            expected.push_back(
                "analytics event coins_earn level:text=1 placement:text=home_popup_daily_login claim_type:text=free "
                "value:int64=50");
            expected.push_back(
                MatchesRegex("analytics event coins_earn level:text=2 "
                             "placement:text=home_popup_download_level claim_type:text=free "
                             "value:int64=[0-9]+"));
        }
    }
    // One call with all these names gives one sequence, so the order between different events is
    // checked too, not just the order within each.
    EXPECT_THAT(EventLinesNamed(folder, {"checkpoint_start", "af_level_start_1", "af_level_start_2", "af_level_start_3",
                                         "level_start", "level_complete", "af_level_achieved_1", "af_level_achieved_2",
                                         "af_level_achieved_3", "checkpoint_end", "Level", "coins_earn"}),
                ElementsAreArray(expected));
    // These come from the start of the run and are compared apart, so their place among the level
    // events is left open.
    EXPECT_THAT(EventLinesNamed(folder, {"af_first_open", "user_retention", "last_time_play"}),
                ElementsAre("analytics user_property user_retention value:text=0",
                            MatchesRegex("analytics user_property last_time_play value:text=[0-9]{8}"),
                            "attribution event af_first_open"));
    // The run is expected to win each level at the first try, which the zero retry counts above
    // also say.
    EXPECT_THAT(EventLinesNamed(folder, {"level_fail"}), testing::IsEmpty());
}
