#pragma once

// What has counted towards the next interstitial in this run.
struct InterstitialSessionData {
    int WinCount = 0;
    int LoseCount = 0;
    int BackHomeCount = 0;
    float Timer = 0.0f;  // seconds left
};
