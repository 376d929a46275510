#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/EventManager.h"
#include "platform/ads.h"
#include "platform/ui.h"
#include "services/ads/AdsManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PopupPlayer.h"

// The real game at a level, with the currency events counted and no interstitial due unless a test asks for one.
class PopupsInGame : public testing::Test {
protected:
    static constexpr int FarAwayLevel = 1000;

    void TearDown() override { EXPECT_EQ(world.Logs().Errors(), std::vector<std::string>{}); }

    // A test may start over with another level.
    void Start(int levelIndex, const GameWorld::Preparation& prepare = {}) {
        // Each case starts from nothing, though the earlier one's rewards were saved as they came.
        world.RestartAsNewPlayer();
        world.LaunchToLevel(levelIndex, prepare);
        AdsManager::Ins()->InterstitialConfig.EnableLevel = FarAwayLevel;
        raised.clear();
        for (const EventId id : {EventId::ChangeCoinCount, EventId::ChangeTicketCount, EventId::ChangeHintCount}) {
            EventManager::Ins().Register(id, [this, id](const std::any&) { ++raised[id]; });
        }
    }

    static void MakeInterstitialsDue() { AdsManager::Ins()->InterstitialConfig = {}; }
    static GamePref& Pref() { return GamePref::Ins(); }
    static bool IsOpen(const Popup& popup) { return popup.Object().ActiveSelf(); }
    static bool IsBlocked() { return UIManager::Ins()->inputBlocker->ActiveSelf(); }

    void Press(const Popup& popup, const std::string& button) { PopupPlayer::Press(world, popup, button); }
    void StepUntilClosed(const Popup& popup) { PopupPlayer::StepUntilClosed(world, popup); }
    bool StepUntilRaised(EventId id) {
        return world.StepUntil([&] { return raised[id] > 0; });
    }
    bool StepUntilAdvert() { return world.StepUntil(TestAdverts::IsOnScreen, 60); }

    std::map<EventId, int> raised;
    GameWorld world;
};
