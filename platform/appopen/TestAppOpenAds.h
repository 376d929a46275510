#pragma once

#include <string>
#include <vector>

#include "platform/ads/TestAdverts.h"

// The controls of the app-open stand-in, for tests and tools. Its script starts from the "appopen." settings.
namespace TestAppOpenAds {

AdScript& Script();
// Every call made to the SDK in this run, such as "Load test-app-open".
const std::vector<std::string>& Calls();
bool IsOnScreen();
// As the card's close button does.
void Close();

}  // namespace TestAppOpenAds
