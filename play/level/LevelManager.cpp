/*
 * Runs an attempt at a level. LoadLevel clears the last attempt, waits for the room, builds it and
 * starts the clock. WinLevel credits the win and opens the offers, and CompleteLevel then stops
 * the input and closes the play. The flags reset by BeginAttempt steer the rest: a replay earns no
 * feature credit, and a win, an upgrade or an earlier report holds back a failure report. In the
 * saved state `LevelIndex` is the player's progress and `SelectedIndex` the level chosen.
 */
#include "play/level/LevelManager.h"

#include <stdexcept>

#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/features/lucky_spin/SpinManager.h"
#include "home/popups/PopupLose.h"
#include "home/popups/PopupPremium.h"
#include "home/popups/PopupRevive.h"
#include "home/popups/PopupTicket.h"
#include "platform/log.h"
#include "platform/text.h"
#include "play/board/InputManager.h"
#include "play/room/Room.h"
#include "play/screen/CanvasGame.h"
#include "play/tray/StickerMenu.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/ads/AdsManager.h"
#include "shell/CameraManager.h"
#include "shell/GameConf.h"
#include "shell/GamePref.h"
#include "shell/PrefsSaver.h"
#include "shell/content/Assets.h"
#include "shell/popups/UIManager.h"
#include "shell/transitions/LoadSceneManager.h"

using HomeFeatures::DailyQuest::DailyQuestManager;
using HomeFeatures::DailyQuest::QuestType;

namespace {

Task<RoomDataPtr> LoadRoom(int levelIndex) {
    RoomDataPtr room = co_await Assets::Ins()->GetRoomData(levelIndex);
    if (!room) throw std::runtime_error(Format("The room of level {0} could not be loaded", levelIndex + 1));
    co_return room;
}

void BuildLevel() {
    Room::Ins()->Init();
    Room::Ins()->CheckUpgrade();
    StickerMenu::Ins()->Init();
    Room::Ins()->CheckRoomState();
    StickerMenu::Ins()->CheckRoomState();
    CanvasGame::Ins()->Init();
    CameraManager::Ins()->Init();
    // Input comes last, so that no touch reaches a room that is still being set up.
    InputManager::Ins()->Enable(true);
}

void StartCheckpoint(GamePref& pref) {
    pref.CheckpointIndex = pref.LevelIndex;
    AnalyticsManager::Ins()->checkpoint_start();
    AttributionManager::Ins().af_level_start(pref.LevelIndex + 1);
}

void CountRetry(GamePref& pref) {
    const LevelData* level = Assets::Ins()->GetLevelData(pref.SelectedIndex);
    if (!level) return;
    const int* retries = pref.RetryCountsDict.Find(level->Id);
    // The first start stores 0, so this counts retries and not starts: three starts leave 2.
    pref.RetryCountsDict[level->Id] = retries ? *retries + 1 : 0;
}

void RecordFirstClear(GamePref& pref, int duration) {
    AttributionManager::Ins().af_level_achieved();
    AnalyticsManager::Ins()->checkpoint_end(duration);
    pref.CheckPointEndData.Reset();
    pref.IsLTSticking = true;
    // From here on `LevelIndex` names the next level. The checkpoint reports above must run while
    // it still names the cleared one, and the save below must come after the step to include it.
    ++pref.LevelIndex;
    AnalyticsManager::Ins()->Level();
    PrefsSaver::SaveEarnings();
}

}  // namespace

int LevelManager::WrapLevelIndex(int index) {
    const int count = Assets::Ins()->LevelCount();
    // An empty catalogue hands the index back as it is, since a remainder by zero is undefined.
    if (index < count || count == 0) return index;
    // With 12 levels, index 12 gives 5, index 18 gives 11 and index 19 gives 5 again.
    if (count > UnrepeatedLevels) return UnrepeatedLevels + (index - count) % (count - UnrepeatedLevels);

    if (!hasWarnedOfSmallCatalogue) Log::Warning(Format("The catalogue has only {0} rooms: all of them repeat", count));
    hasWarnedOfSmallCatalogue = true;
    // With so few rooms none can be left out of the round: of 3 rooms, index 7 gives 1.
    return index % count;
}

Task<> LevelManager::LoadLevel(bool upgrade) {
    const Ref<LevelManager> self = this;
    const int index = WrapLevelIndex(GamePref::Ins().SelectedIndex);
    // Clearing comes before the wait, so that while the room loads, or if the load throws, there
    // is no current room: IsPlaying is false and no failure is reported.
    BeginAttempt(upgrade);
    RoomDataPtr room = co_await LoadRoom(index);
    // The component may be destroyed during the wait, so its members are left alone until this
    // check has passed.
    if (!self) co_return;

    SetCurrentRoomData(std::move(room));
    BuildLevel();
    isTimerStarted = false;
    ReportStart();
    // The clock starts after the build, so loading does not count towards the duration.
    time = Time::RealtimeSinceStartup();
    AdsManager::Ins()->ResetInterstitialTimerMax();
    co_await NextFrame{};
}

void LevelManager::BeginAttempt(bool upgrade) {
    const GamePref& pref = GamePref::Ins();
    isLevelFailTriggered = false;
    isWin = false;
    isPlaying = false;
    isUpgrade = upgrade;
    isReplay = pref.SelectedIndex < pref.LevelIndex;
    isFirstLevel = pref.LevelIndex == 0;
    currentRoomData = nullptr;
    holder->SetLocalScale(Vector3::Uniform(Room::StartingZoom()));
}

void LevelManager::ReportStart() {
    GamePref& pref = GamePref::Ins();
    // `CheckpointIndex` holds the last level reported, so restarting the same level does not
    // report its checkpoint again.
    if (!isReplay && pref.CheckpointIndex < pref.LevelIndex) StartCheckpoint(pref);
    CountRetry(pref);
    AnalyticsManager::Ins()->level_start(isReplay);
}

void LevelManager::SetCurrentRoomData(RoomDataPtr value) {
    currentRoomData = std::move(value);
    isPlaying = currentRoomData != nullptr;
}

Task<> LevelManager::Review(int index) {
    isPlaying = false;
    index = WrapLevelIndex(index);
    const RoomDataPtr room = co_await LoadRoom(index);
    Room::Ins()->Review(room, GamePref::Ins().IsPremiumUnlocked(index));
    CameraManager::Ins()->Preview();
    co_await NextFrame{};
}

int LevelManager::PlayDuration() const {
    return Mathf::RoundToInt(static_cast<float>(Time::RealtimeSinceStartup() - time));
}

void LevelManager::WinLevel() {
    GamePref& pref = GamePref::Ins();
    CreditWinToFeatures();
    // From here on, going home or quitting no longer reports a failure, even while the offers are
    // open.
    isWin = true;
    // An offer that fails to open must not cost the player the win.
    Log::Guarded([this] { MakeOffers(); });

    const int duration = PlayDuration();
    AnalyticsManager::Ins()->level_complete(duration, Room::Ins()->PassedSticker());
    pref.IsHintTut = false;
    // Only a win at the edge of the player's progress moves it on; a win on an earlier level
    // leaves it where it is.
    if (pref.LevelIndex == pref.SelectedIndex) RecordFirstClear(pref, duration);
    AdsManager::Ins()->OnWin();
}

void LevelManager::CreditWinToFeatures() const {
    if (isReplay) return;
    HomeFeatures::LuckySpin::SpinManager::Ins()->OnWinLevel();
    DailyQuestManager::Ins()->DoQuest(QuestType::CompleteLevel, 1);
}

void LevelManager::CheatCompleteLevel() {
    if (!IsPlayingFor("Complete Level")) return;
    // None of the other steps of a win: no offers, no photo, no reports.
    CreditWinToFeatures();
    GamePref& pref = GamePref::Ins();
    pref.IsHintTut = false;
    if (pref.LevelIndex == pref.SelectedIndex) {
        pref.IsLTSticking = true;
        ++pref.LevelIndex;
        PrefsSaver::SaveEarnings();
    }
    StickerMenu::Ins()->CheatComplete();
    Room::Ins()->CheatComplete();
    CompleteLevel();
}

void LevelManager::CheatCompleteStage() {
    if (IsPlayingFor("Complete Stage")) Room::Ins()->CheatCompleteStage();
}

bool LevelManager::IsPlayingFor(const char* cheat) const {
    if (IsPlaying()) return true;
    Log::Warning(Format("\"{0}\" acts only on a level in play", cheat));
    return false;
}

void LevelManager::MakeOffers() {
    GamePref& pref = GamePref::Ins();
    // WinLevel calls this before it raises `LevelIndex`, so the + 1 gives the number of the level
    // just won: a `TicketLevel` of 4 matches index 3.
    if (isReplay || !pref.IsFreeTicket || GameConf::Ins().TicketLevel != pref.LevelIndex + 1) {
        OfferPremium();
        return;
    }
    pref.IsFreeTicket = false;
    // The premium offer waits for this popup to close, so the two do not open together.
    UIManager::Ins()->Open<PopupTicket>()->OnClose(OfferPremium);
}

// Accepting goes on to the room's premium stage, and the level is not completed here; skipping
// completes it at once.
void LevelManager::OfferPremium() {
    const auto popup = UIManager::Ins()->Open<PopupPremium>();
    popup->OnGet([] { Room::Ins()->Premium(); });
    popup->OnSkip([] { Ins()->CompleteLevel(); });
}

void LevelManager::CompleteLevel() {
    isPlaying = false;
    InputManager::Ins()->Enable(false);
    CanvasGame::Ins()->OnComplete();
    Room::Ins()->OnComplete();
}

void LevelManager::OnClickBackHome() { ReportFail(LoseType::back_home); }

void LevelManager::OnApplicationQuit() { ReportFail(LoseType::kill_app); }

void LevelManager::ReportFail(LoseType loseType) {
    // Without a room there is no attempt to fail: a level is still loading, or only reviews were shown.
    if (!currentRoomData || isUpgrade || isWin || isLevelFailTriggered) return;
    // One attempt gives one report: going home after running out of time adds no second one.
    // BeginAttempt clears the flag.
    isLevelFailTriggered = true;
    const Room& room = *Room::Ins();
    AnalyticsManager::Ins()->level_fail(PlayDuration(), loseType, room.PassedSticker(), room.GetFailStickers(),
                                        room.CurrentStageIndex() + 1);
}

void LevelManager::CheckLoseLevel() { UIManager::Ins()->Open<PopupRevive>(); }

void LevelManager::ReviveLevel() { DailyQuestManager::Ins()->DoQuest(QuestType::Revive, 1); }

void LevelManager::LoseLevel() {
    ReportFail(LoseType::out_of_time);
    AdsManager::Ins()->OnLose();
    ++GamePref::Ins().CheckPointEndData.Lose;
    UIManager::Ins()->Open<PopupLose>();
}

void LevelManager::RestartLevel() {
    LoadSceneManager::Ins()->Transition()->Close(1, [] {
        // A restart asks for the base stages, even when the attempt before it was an upgrade.
        Ins()->LoadLevel(false).Forget();
        LoadSceneManager::Ins()->Transition()->Open();
    });
}
