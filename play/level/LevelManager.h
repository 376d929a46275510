#pragma once

#include "core/SingletonComponent.h"
#include "play/content/RoomData.h"
#include "play/level/LoseType.h"

// One attempt at a level, from its load to its win or its failure. Its object is active while a room is shown.
class LevelManager final : public SingletonComponent<LevelManager> {
public:
    // Past the end of the catalogue the levels come round again, all but these first ones.
    static constexpr int UnrepeatedLevels = 5;

    // Set by the scene builder.
    Transform* holder = nullptr;

    void SetActive(bool isActive) { Object().SetActive(isActive); }
    // Loads and builds the selected level; an upgrade plays only its premium stage. Fails when the room does not load.
    Task<> LoadLevel(bool isUpgrade);
    // Shows the room of a level as finished. Fails in the same way.
    Task<> Review(int index);
    // The level whose room is played at that index.
    int WrapLevelIndex(int index);

    // Every base stage is done: credits the win and makes the offers.
    void WinLevel();
    // The end of play, with or without the premium stage.
    void CompleteLevel();
    // Reports the attempt as given up.
    void OnClickBackHome();
    // The cheats: the level ends as finished, without the win and its offers; the current stage ends at once. Both
    // do nothing but warn where no level is in play.
    void CheatCompleteLevel();
    void CheatCompleteStage();

    // Running out of time: the revive offer, its two answers, and another try. No countdown leads here.
    void CheckLoseLevel();
    void ReviveLevel();
    void LoseLevel();
    void RestartLevel();
    void StartTimer() { isTimerStarted = true; }

    // The parent of the stick effects and their stars.
    Transform* Holder() const { return holder; }
    const RoomDataPtr& CurrentRoomData() const { return currentRoomData; }
    // A room given here is played, until its level is complete.
    void SetCurrentRoomData(RoomDataPtr value);
    // A level is shown, built for play, and has not come to its end: not while it loads, nor in a review.
    bool IsPlaying() const { return isPlaying && Object().ActiveSelf(); }
    // The level had been cleared before this attempt.
    bool IsReplay() const { return isReplay; }
    void SetIsReplay(bool value) { isReplay = value; }
    // The player had cleared no level before this attempt.
    bool IsFirstLevel() const { return isFirstLevel; }
    bool IsUpgrade() const { return isUpgrade; }
    void SetIsUpgrade(bool value) { isUpgrade = value; }
    // The player has touched the board or the tray since the load.
    bool IsTimerStarted() const { return isTimerStarted; }
    void SetIsTimerStarted(bool value) { isTimerStarted = value; }
    bool IsWin() const { return isWin; }
    // Whole real seconds since the level was built, popups and adverts included.
    int PlayDuration() const;

protected:
    void OnApplicationQuit() override;

private:
    void BeginAttempt(bool upgrade);
    // The lucky spin and the daily quest count a won level that is not a replay.
    void CreditWinToFeatures() const;
    void ReportStart();
    void MakeOffers();
    static void OfferPremium();
    void ReportFail(LoseType loseType);
    // Warns when there is no level in play for the cheat to act on.
    bool IsPlayingFor(const char* cheat) const;

    RoomDataPtr currentRoomData;
    double time = 0;
    bool isLevelFailTriggered = false;
    bool isReplay = false;
    bool isFirstLevel = false;
    bool isUpgrade = false;
    bool isTimerStarted = false;
    bool isWin = false;
    bool isPlaying = false;
    bool hasWarnedOfSmallCatalogue = false;
};
