#pragma once

// When interstitials may be shown. Times are seconds.
struct InterstitialConfig {
    bool ShowOnWinEnableLevel = true;  // whether the win that first reaches EnableLevel may already show one
    int EnableLevel = 0;               // the level number whose first clear enables them
    int InterstitialCappingMin = 0;    // least gap after an interstitial
    int InterstitialCappingMax = 0;    // start value of the interstitial timer
    int RewardedCapping = 0;           // least gap after a rewarded advert
    // So many of these make one due before the timer has run out.
    int WinCount = 0;
    int LoseCount = 0;
    int BackHomeCount = 0;

    void Members(auto& visit) {
        visit("ShowOnWinEnableLevel", ShowOnWinEnableLevel);
        visit("EnableLevel", EnableLevel);
        visit("InterstitialCappingMin", InterstitialCappingMin);
        visit("InterstitialCappingMax", InterstitialCappingMax);
        visit("RewardedCapping", RewardedCapping);
        visit("WinCount", WinCount);
        visit("LoseCount", LoseCount);
        visit("BackHomeCount", BackHomeCount);
    }
};
