#pragma once

// When app-open adverts are shown.
struct AppOpenConfig {
    static constexpr int OnFirstOpen = 1;
    static constexpr int OnEveryOpen = 2;
    static constexpr int OnLaterOpens = 3;

    bool ShowOnSwitch = false;  // on coming back to the foreground
    int ShowOnOpen = 0;         // one of the values above; any other is never
    float Capping = 0.0f;

    bool ShowAdOnOpen(bool firstAppOpen) const {
        return ShowOnOpen == OnEveryOpen || ShowOnOpen == (firstAppOpen ? OnFirstOpen : OnLaterOpens);
    }

    void Members(auto& visit) {
        visit("ShowOnSwitch", ShowOnSwitch);
        visit("ShowOnOpen", ShowOnOpen);
        visit("Capping", Capping);
    }
};
