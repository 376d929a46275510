#pragma once

#include <string>
#include <vector>

// How the test adverts behave. It starts from the "ads." settings.
struct AdScript {
    bool LoadsSucceed = true;
    bool DisplaysSucceed = true;
    // How long an advert runs; a rewarded one closed sooner gives no reward.
    float Seconds = 0.0f;
    // Whether an advert that has run closes without the player, as it does when there is no window.
    bool ClosesItself = false;
};

// The controls of the mediation stand-in, for tests and tools.
namespace TestAdverts {

AdScript& Script();
// Every call made to the SDK in this run, such as "Load rewarded-unit".
const std::vector<std::string>& Calls();
bool IsOnScreen();
// As the card's close button, "ButtonCloseAdvert", does.
void Close();

}  // namespace TestAdverts
