/*
 * Checks how a conf is found among the defaults and replaced, and what duration an index outside
 * the level list gets.
 */
#include <gtest/gtest.h>

#include "shell/CheckInternetConf.h"
#include "shell/GameConf.h"
#include "tests/support/TestWorld.h"

namespace {

std::shared_ptr<GameConf> ConfWithReward(int coins) {
    auto conf = std::make_shared<GameConf>();
    conf->WinCoinReward = coins;
    return conf;
}

}  // namespace

TEST(Conf, ComesFromTheFirstMatchingDefaultUntilItIsReplaced) {
    TestWorld world;
    world.Spawn<DefaultConfs>().confs = {nullptr, std::make_shared<CheckInternetConf>(), ConfWithReward(1),
                                         ConfWithReward(2)};
    EXPECT_EQ(GameConf::Ins().WinCoinReward, 1);

    GameConf::Ins().SetIns(ConfWithReward(3));
    // Null leaves the 3 in place.
    GameConf::Ins().SetIns(nullptr);
    EXPECT_EQ(GameConf::Ins().WinCoinReward, 3);

    // A conf of another type ends the 3, and the lookup falls back to the first GameConf among the
    // defaults.
    GameConf::Ins().SetIns(std::make_shared<CheckInternetConf>());
    EXPECT_EQ(GameConf::Ins().WinCoinReward, 1);
}

TEST(Conf, LevelDurationsOutsideTheLevelOrderAre300) {
    GameConf conf;
    conf.LevelConfigArray.LevelConfigs = {{.Duration = 60}, {.Duration = 90}};
    // Two entries make 0 and 1 valid, so -1 and 2 lie just outside.
    for (const auto& [index, seconds] : {std::pair{-1, 300}, {1, 90}, {2, 300}})
        EXPECT_EQ(conf.GetLevelDuration(index), seconds);
}
