/*
 * Sets up the test adverts' script from the settings and passes the engine's background changes on
 * as app states.
 */
#include "platform/appopen/AppOpenServer.h"

#include "platform/settings.h"

AppOpenServer::AppOpenServer() {
    script.LoadsSucceed = Settings::GetBool("appopen.fill");
    script.Seconds = Settings::GetFloat("appopen.seconds");
    script.ClosesItself = Application::IsHeadless() || Settings::GetBool("appopen.autoclose");
    Application::BackgroundChanged().Add([this](bool isInBackground) {
        appStateChanged.Invoke(isInBackground ? AppState::Background : AppState::Foreground);
    });
}

// Returns the server so that a caller can log and go on in one expression.
AppOpenServer& AppOpenServer::Called(std::string call) {
    calls.push_back(std::move(call));
    return *this;
}
