#pragma once

#include <vector>

#include "core/SingletonComponent.h"

class IPref;

// Writes every stored record that has been read when the app is paused or quits. Nothing else writes them.
class PrefsSaver : public SingletonComponent<PrefsSaver> {
public:
    // Raised first when the app quits, for last changes to the records.
    Event<> OnAppQuit;

    void Save();
    void OnPrefLoaded(IPref& pref);

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    std::vector<IPref*> prefs;  // records live for the whole run
};
