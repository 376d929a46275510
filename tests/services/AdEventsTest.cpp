/*
 * Shows an interstitial and then a rewarded advert in one GameWorld, and compares the lines that
 * both sinks, analytics and attribution, wrote to the data folder. Each advert's run starts at its
 * click event and is matched in full, so a missing, extra or reordered line fails the test.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "platform/ads.h"
#include "services/ads/AdsManager.h"
#include "tests/support/EventLines.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SpawnAdServices.h"

using testing::ElementsAre;

namespace {

// Sink, kind and name of each line written from the first that names `from` on.
std::vector<std::string> HeadsFrom(const std::string& dataFolder, const std::string& from) {
    std::vector<std::string> heads;
    for (const std::string& line : EventLines(dataFolder)) {
        std::istringstream words(line);
        std::string sink, kind, name;
        // Whatever follows the name is dropped, so values in the events do not affect the
        // comparison.
        words >> sink >> kind >> name;
        // Once a head is kept, the name no longer matters. If the name never occurs, the result is
        // empty.
        if (heads.empty() && name != from) continue;
        heads.push_back(sink + " " + kind + " " + name);
    }
    return heads;
}

TEST(AdEvents, AnInterstitialAndARewardedAdvertWriteTheirEventsInOrder) {
    GameWorld world;
    world.LaunchToHome(4);
    TestAdverts::Script() = {.Seconds = 1, .ClosesItself = true};
    AdsManager::Ins()->ForceShowInterstitial({});
    SitThroughAdvert(world);
    world.Step(2);
    // The run ends with the request for the next advert, which follows once this one is over.
    EXPECT_THAT(HeadsFrom(world.DataFolder(), "ad_inter_click"),
                ElementsAre("analytics event ad_inter_click", "attribution event af_inters_ad_eligible",
                            "analytics event ad_inter_show", "attribution event af_inters_displayed",
                            "analytics event ad_impression", "analytics event ad_impression_vesk",
                            "attribution revenue mediator", "analytics user_property ads_inter_count",
                            "analytics event ad_inter_load", "attribution event af_inters_api_called"));

    AdsManager::Ins()->ShowRewarded("claim_x", "ingame_popup_win", {});
    SitThroughAdvert(world);
    world.Step(2);
    // The interstitial's lines are still in the folder, so the run has to start at a name they do
    // not contain.
    EXPECT_THAT(HeadsFrom(world.DataFolder(), "ads_reward_click"),
                ElementsAre("analytics event ads_reward_click", "attribution event af_rewarded_ad_eligible",
                            "analytics event ads_reward_show", "attribution event af_rewarded_displayed",
                            "analytics event ad_impression", "analytics event ad_impression_vesk",
                            "attribution revenue mediator", "analytics event ads_reward_complete",
                            "attribution event af_rewarded_ad_completed", "analytics user_property ads_reward_count",
                            "attribution event af_rewarded_api_called"));
}

}  // namespace
