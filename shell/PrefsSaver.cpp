/*
 * Collects the records as they are loaded and writes them all to the store together. Pausing and
 * quitting go through Save, earnings through SaveProgress.
 */
#include "shell/PrefsSaver.h"

#include <algorithm>

#include "platform/log.h"
#include "services/ads/MediationManager.h"
#include "shell/GamePref.h"

void PrefsSaver::Save() {
    // Cleared before the records are set, so this same save stores it.
    GamePref::Ins().IsFirstAppOpen = false;
    SaveProgress();
}

void PrefsSaver::SaveProgress() {
    for (IPref* pref : prefs) pref->SetValue();
    OnSaving.Invoke();
    Prefs::Save();
}

void PrefsSaver::SaveEarnings() {
    if (const Ref<PrefsSaver> saver = Ins()) saver->SaveProgress();
}

void PrefsSaver::OnPrefLoaded(IPref& pref) {
    // A record loaded twice is still written once per save.
    if (std::ranges::find(prefs, &pref) == prefs.end()) prefs.push_back(&pref);
}

void PrefsSaver::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void PrefsSaver::OnApplicationQuit() {
    // A failing handler must not cost the player the session's progress.
    Log::Guarded([this] { OnAppQuit.Invoke(); });
    // Noted before Save, or the interrupted interstitial would be missing from the stored record
    // at the next start.
    if (const Ref<MediationManager> mediation = MediationManager::Ins();
        mediation && mediation->ShowingInterstitial()) {
        GamePref& player = GamePref::Ins();
        player.IsInterExit = true;
        player.InterExitLevelIndex = player.SelectedIndex;
    }
    Save();
}
