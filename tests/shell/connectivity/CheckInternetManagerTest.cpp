/*
 * Checks that the connectivity poll reports changes of state and misses those that end between two
 * polls.
 */
#include "shell/connectivity/CheckInternetManager.h"

#include <gmock/gmock.h>

#include "platform/reachability.h"
#include "tests/support/TestWorld.h"

TEST(CheckInternetManager, PollingAnnouncesOnlyChangesThatLastToAPoll) {
    for (const bool isContinuous : {true, false}) {
        TestWorld world;
        auto& manager = world.Spawn<CheckInternetManager>();
        std::vector<bool> announced;
        manager.OnNetworkStatusChanged.Add([&](bool isAvailable) { announced.push_back(isAvailable); });
        manager.isContinuousCheck = isContinuous;
        manager.Init();

        // The 0.5 s drop is over before a poll sees it. The 2 s drop gives false and the return
        // after it true; without continuous checking nothing is announced.
        for (const auto& [isReachable, seconds] : {std::pair{false, 0.5}, {true, 1.0}, {false, 2.0}, {true, 1.0}}) {
            Reachability::SetReachable(isReachable);
            world.StepSeconds(seconds);
        }
        EXPECT_EQ(announced, (isContinuous ? std::vector{false, true} : std::vector<bool>{}));
    }
}
