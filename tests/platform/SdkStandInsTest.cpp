/*
 * Drives the local replacements for analytics, attribution and remote config inside a test world
 * whose frames are stepped by hand. Calls return at once; their answers are queued and arrive
 * while a later frame runs, so each test steps the world before it looks at results. Events end up
 * as lines of JSON in a file in the world's data folder, and each service also keeps a list of its
 * calls. Remote values pass through two stages, fetching and then activating, before a read sees
 * them.
 */
#include <gmock/gmock.h>

#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/files.h"
#include "platform/remoteconfig.h"
#include "platform/sdk/EventFile.h"
#include "platform/sdk/SdkQueue.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;

TEST(SdkStandIns, AnswersComeInALaterFrameInOrderAndDelayedOnesAfterTheirLatency) {
    TestWorld world;
    std::vector<std::string> answers;
    // Posted first but due last: the delay decides before the order of posting does. The frame
    // number is read when the callback runs, not here.
    SdkQueue::PostAfter(0.5, [&] { answers.push_back("late at " + std::to_string(world.FrameCount())); });
    Analytics::CheckDependencies([&](DependencyStatus) { answers.push_back("dependencies"); });
    SdkQueue::PostAfter(0, [&] { answers.push_back("soon"); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    const int start = world.FrameCount();
    world.Step();
    EXPECT_THAT(answers, ElementsAre("dependencies", "soon"));
    // One step above and 29 here make 30 frames, which is half a second at sixty frames a second.
    world.Step(29);
    EXPECT_THAT(answers, ElementsAre("dependencies", "soon", "late at " + std::to_string(start + 30)));
}

TEST(SdkStandIns, FetchedValuesAreReadOnlyOnceActivatedAndAYoungCacheIsNotFetchedAgain) {
    TestWorld world;
    TestRemoteConfig::Script().Values = {{"snap_distance", "2"}};
    std::vector<bool> ended;
    RemoteConfig::FetchAsync(0, [&](bool isCompleted) { ended.push_back(isCompleted); });
    EXPECT_EQ(RemoteConfig::Info().LastFetchStatus, LastFetchStatus::Pending);
    world.StepSeconds(0.5);
    ASSERT_THAT(ended, ElementsAre(true));
    EXPECT_EQ(RemoteConfig::Info().LastFetchStatus, LastFetchStatus::Success);
    // The fetch has succeeded, but its value stays out of sight until it is activated.
    EXPECT_EQ(RemoteConfig::GetValue("snap_distance").StringValue(), "");
    bool isActive = false;
    RemoteConfig::ActivateAsync([&] { isActive = true; });
    world.Step();
    ASSERT_TRUE(isActive);
    EXPECT_EQ(RemoteConfig::GetValue("snap_distance").StringValue(), "2");
    EXPECT_THAT(RemoteConfig::GetValue("level_config").StringValue(), testing::StartsWith(R"({"LevelConfigs":)"))
        << "the file's values come too";

    // The script offers "3" in both rounds. With an expiry of 3600 seconds the values fetched a
    // moment ago are still young enough, so "2" stays; with 0 they are fetched again and "3" comes
    // through.
    for (const auto& [expiry, value] : {std::pair{3600.0, "2"}, {0.0, "3"}}) {
        TestRemoteConfig::Script().Values["snap_distance"] = "3";
        RemoteConfig::FetchAsync(expiry, [](bool) {});
        world.StepSeconds(0.5);
        RemoteConfig::ActivateAsync([] {});
        world.Step();
        EXPECT_EQ(RemoteConfig::GetValue("snap_distance").StringValue(), value) << expiry;
    }
}

TEST(SdkStandIns, EachEventIsOneLineOfJsonWithItsTypedParametersInOrder) {
    TestWorld world;
    Analytics::LogEvent("level_start", {{"level", "1"}, {"day", 2}, {"value", 0.5}, {"quote", "say \"hi\"\n"}});
    Attribution::SendEvent("af_first_open", {});
    Analytics::SetUserProperty("Level", "2");
    world.Step();
    // Both services write to the same file in the order of the calls, and the sink field tells
    // them apart. A user property takes the same form as an event, with its value as a single
    // parameter named "value".
    EXPECT_EQ(Files::Read(world.DataFolder() + "/" + EventFile::FileName),
              R"({"sink":"analytics","kind":"event","name":"level_start","parameters":[)"
              R"({"name":"level","type":"text","value":"1"},{"name":"day","type":"int64","value":2},)"
              R"({"name":"value","type":"double","value":0.5},)"
              R"({"name":"quote","type":"text","value":"say \"hi\"\n"}]})"
              "\n"
              R"({"sink":"attribution","kind":"event","name":"af_first_open","parameters":[]})"
              "\n"
              R"({"sink":"analytics","kind":"user_property","name":"Level","parameters":[)"
              R"({"name":"value","type":"text","value":"2"}]})"
              "\n");
    EXPECT_THAT(TestAnalytics::Calls(), ElementsAre("LogEvent level_start", "SetUserProperty Level 2"));
    EXPECT_THAT(TestAttribution::Calls(), ElementsAre("SendEvent af_first_open"));
}

TEST(SdkStandIns, AnEventFilePast8MegabytesMovesToItsSecondNameAndANewOneBegins) {
    TestWorld world;
    const std::string first = world.DataFolder() + "/" + EventFile::FileName;
    const std::string second = world.DataFolder() + "/" + EventFile::SecondFileName;
    // Exactly at the limit, so the next event already makes the file move.
    const std::string full(EventFile::MaxBytes, 'x');
    Files::Write(first, full);
    Files::Write(second, "an older one");
    Analytics::LogEvent("level_start", {});
    world.Step();
    // The full file has replaced the older second one, so no more than these two generations are
    // kept.
    EXPECT_EQ(Files::Read(second), full);
    EXPECT_EQ(Files::Read(first), R"({"sink":"analytics","kind":"event","name":"level_start","parameters":[]})"
                                  "\n");
}
