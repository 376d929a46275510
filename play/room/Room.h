#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "play/content/RoomData.h"
#include "play/room/RoomState.h"
#include "play/room/StickerStage.h"

class Background;
class Box2D;
class Env;
class ParticleSystem;

// The board of the level being played. The last of its stages is the premium stage; the others are the base stages.
// The bodies are split by concern: Room.cpp builds, then RoomSaving.cpp, RoomStages.cpp and RoomHints.cpp.
class Room final : public SingletonComponent<Room> {
public:
    static constexpr const char* BaseAnimationName = "animation";

    // Set by the scene builder.
    float autoHintDelay = 5;
    Transform* baseTransform = nullptr;
    SpriteRenderer* baseRenderer = nullptr;
    SkeletalAnimation* baseAnimation = nullptr;
    Prefab<Sticker> stickerTemplate;
    Prefab<Env> envTemplate;
    std::vector<Prefab<Env>> decorTemplates;  // found by their names, which the room's decor entries give
    ParticleSystem* starFx = nullptr;
    Background* background = nullptr;
    Box2D* box = nullptr;
    Transform* screenTop = nullptr;

    // Builds the level manager's current room and attaches its saved progress. Without one the room is left cleared.
    void Init();
    // Builds a room as finished, for viewing, with no progress attached.
    void Review(const RoomDataPtr& roomData, bool isPremium);
    void Clear();

    // The board that the player pans and zooms, and that hints and the completion move.
    Transform& Parent() const { return *GetTransform().Parent(); }
    // The board's zoom when a level opens: at rest, so that the whole room is on the screen, as far as the board may
    // zoom out.
    static float StartingZoom();
    Transform* GetEnvParent(EnvType type) const;
    // The plain template when the entry names none, or one that is not there.
    const Prefab<Env>& GetEnvTemplate(const EnvData& envData) const;
    // By Id.
    const std::vector<Sticker*>& Stickers() const { return stickers; }
    // Null for an Id that the room does not have.
    Sticker* GetSticker(int index) const;
    const std::vector<StickerStage>& Stages() const { return stages; }

    // Null while no level is loaded, and in a review.
    RoomState* GetRoomState() const { return roomState.get(); }
    // Jumps to the premium stage when the level was opened to play only that.
    void CheckUpgrade();
    // Restores the saved progress. A failure is logged and the level goes on with what was restored.
    void CheckRoomState();
    // Drops saved progress that there is no coming back to.
    void OnAppQuit();

    // The number of stages once all are done.
    int CurrentStageIndex() const { return currentStageIndex; }
    // A drop on the sticker was accepted.
    void OnAppear(Sticker& sticker);
    // Its fold has ended. `optionSticker` leads the tray option that was dropped on it.
    void OnStuck(Sticker& sticker, Sticker* optionSticker);
    // Fades in the silhouettes of the current stage.
    void NextStage();
    // Enters the premium stage after the win.
    void Premium();
    // The finishing move.
    void OnComplete();
    // The cheats: every sticker shown as placed; the current stage finished at once.
    void CheatComplete();
    void CheatCompleteStage();

    // Hints left in the running chain.
    int HintCount() const { return hintCount; }
    void StartHintCount();
    // Zooms onto the next sticker and highlights it; null when none is left.
    Sticker* Hint();
    // The first sticker that has not appeared, from the current stage on; null when none is left.
    Sticker* NextSticker() const;
    Routine AutoHintRoutine(Ref<Sticker> sticker);
    void ZoomBackToDefault();

    // For the analytics. Stickers placed since the level, or its premium stage, was opened.
    int PassedSticker() const { return passedSticker; }
    // The Ids still missing from the current base stage, as "4,7,9".
    std::string GetFailStickers() const;
    // The Ids of the premium stage, as "20,21,22,".
    std::string GetPremiumStickers() const;
    static std::string ToString(const std::vector<Sticker*>& list);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build(const RoomData& data, size_t stageCount, Vector2 basePosition, float zoom);
    void BuildBase(const RoomData& data, Vector2 position);
    StickerStage BuildStage(const StickerStageData& stageData);
    void BuildDecor(const RoomData& data);

    void AttachRoomState();
    bool IsRoomStateForeign() const;
    void RestoreRoomState();
    void RestoreStage(const StickerStage& stage);
    bool IsRoomStateSpent() const;
    void DropRoomState();

    int StageCount() const { return static_cast<int>(stages.size()); }
    int PremiumStageIndex() const { return StageCount() - 1; }
    int PremiumStickerCount() const;
    int BaseStickerCount() const;
    // Null when all stages are done or no room is built.
    const StickerStage* CurrentStage() const;
    void EnterPremiumMode();
    void UpdateProgress() const;
    void CompleteStage();
    // Counts the stage as done and moves on through the drop box, when it is due, to what comes next.
    void EnterNextStage(bool isDropBoxDue);
    bool IsDropBoxStage() const;
    bool IsDropBoxDue() const;
    void Next();

    void CheckHintTutorial();
    void ContinueHintChain();
    float HintZoom(const Sticker& sticker) const;

    static float RestingZoom();
    void MoveBoard(Vector3 position, float zoom, float duration);

    std::vector<Ref<Env>> envs;
    std::vector<Sticker*> stickers;
    std::vector<StickerStage> stages;
    Vector2 completePos;

    std::shared_ptr<RoomState> roomState;
    std::optional<int> roomStateKey;

    int currentStageIndex = 0;
    // What the progress bar counts: the base stages, or the premium stage once it is entered.
    int totalStickerCount = 0;
    int totalStuckCount = 0;
    int stageCompletedStickers = 0;
    int passedSticker = 0;
    std::vector<Sticker*> stageFailedStickers;

    int hintCount = 0;
    Sticker* hintSticker = nullptr;
    bool needToZoomBack = false;
};
