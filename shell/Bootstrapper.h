#pragma once

#include "core/SingletonComponent.h"

namespace HomeFeatures::DailyLogin {
class ButtonDailyLogin;
}

// Picks the Game scene's first screen and makes every later switch. The caller covers the screen; this uncovers it.
// When a room fails to load, the player lands on the home screen instead, and the download popup says it failed.
class Bootstrapper final : public SingletonComponent<Bootstrapper> {
public:
    // Set by the scene builder.
    Ref<HomeFeatures::DailyLogin::ButtonDailyLogin> buttonDailyLogin;

    void Home();
    // Plays the selected level, or as an upgrade only its premium stage.
    void Game(bool isUpgrade = false);
    // Shows the finished room of a level.
    void Review(int index);
    // Offers the daily login, if it is due, as soon as no popup is open.
    void CheckSuggest();

protected:
    void Start() override;

private:
    Routine HomeRoutine();
    Routine GameRoutine(bool isUpgrade);
    Routine UncoverWhenLoadedRoutine(Task<> load, int levelIndex);
    Routine CheckSuggestRoutine();
};
