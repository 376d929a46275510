#pragma once

#include <vector>

#include "core/SingletonComponent.h"

class IPref;

// Writes every stored record that has been read when the app is paused or quits, and the progress whenever the
// player earns something, so that a crash or a kill loses little.
class PrefsSaver : public SingletonComponent<PrefsSaver> {
public:
    // Raised first when the app quits, for last changes to the records.
    Event<> OnAppQuit;
    // Raised in every save once each record is set in the store, just before the store writes them all.
    Event<> OnSaving;

    void Save();
    // The save without its end of the first app open, which the foreground's advert rule reads until a real save.
    void SaveProgress();
    // The same, when the saver exists: after a credit or a first clear.
    static void SaveEarnings();
    void OnPrefLoaded(IPref& pref);

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    std::vector<IPref*> prefs;  // records live for the whole run
};
