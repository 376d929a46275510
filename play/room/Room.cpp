/*
 * Builds the board of a room from its data, either for play in Init or as finished in Review, and
 * tears the last one down. Both start with Clear and go on to Build, which sets the base, creates
 * the stages with their stickers, then the decor, and starts the entrance. Init alone attaches
 * saved progress, so the room state stays null in a review. Each sticker is in the room's flat
 * list and in its stage's, and its Id is its index in the flat one.
 */
#include "play/room/Room.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/particles.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "play/board/InputManager.h"
#include "play/level/LevelManager.h"
#include "play/room/Background.h"
#include "play/room/Box2D.h"
#include "play/room/Env.h"
#include "play/sticker/Sticker.h"
#include "shell/PrefsSaver.h"
#include "shell/popups/UIManager.h"

namespace {

constexpr float EntranceScale = 0.8f;
constexpr float EntranceDuration = 0.5f;

}  // namespace

void Room::Awake() {
    SingletonComponent::Awake();
    // Without a saver the room still works; spent progress is then just not dropped on quitting.
    if (const auto saver = PrefsSaver::Ins()) saver->OnAppQuit.Add({this, &Room::OnAppQuit});
}

void Room::OnDestroy() {
    if (const auto saver = PrefsSaver::Ins()) saver->OnAppQuit.Remove({this, &Room::OnAppQuit});
}

void Room::Init() {
    Clear();
    const RoomDataPtr data = LevelManager::Ins()->CurrentRoomData();
    if (!data) return;
    // The premium stage is built along with the rest, since it is played on the same board after
    // the win.
    Build(*data, data->Stages.size(), data->RoomPos, StartingZoom());
    starFx->SetShapeSprite(data->RoomSprite);
    box->GetTransform().SetLocalPosition(data->BoxPos);
    box->size = data->BoxSize;
    completePos = data->CompletePos;

    // Needs the stages built. With stages of 5, 5 and 4 stickers the bar first counts to 10.
    totalStickerCount = BaseStickerCount();
    if (const StickerStage* stage = CurrentStage()) stageFailedStickers = stage->GetStickers();
    // False shows the first silhouettes without the fade that NextStage asks for.
    for (Sticker* sticker : stageFailedStickers) sticker->ShowShadow(false);
    // Comes last, because saved progress is checked against the stages and counts just built.
    AttachRoomState();
}

void Room::Review(const RoomDataPtr& roomData, bool isPremium) {
    Clear();
    // An empty list must stop here: the unsigned subtraction below would wrap around to a huge
    // stage count.
    if (!roomData || roomData->Stages.empty()) return;
    // Three stages give two when the premium one is left out. The base goes straight to the place
    // where OnComplete would have moved it.
    Build(*roomData, roomData->Stages.size() - (isPremium ? 0 : 1), roomData->CompletePos, RestingZoom());
    for (const StickerStage& stage : stages) stage.AppearAndStartAnim();
}

void Room::Clear() {
    // A move or a completion that the last room left running would act on the next one.
    StopAllRoutines();
    // These transforms outlive the room, so a tween left on them would pull at the next one.
    for (const Transform* moved : {&Parent(), &GetTransform(), baseTransform}) Tweens::Kill(*moved);

    for (Sticker* sticker : stickers) sticker->Destroy();
    for (const Ref<Env>& env : envs) {
        // Decor is held by Ref, so an object that is already gone is passed over.
        if (env) env->Destroy();
    }
    envs.clear();
    stickers.clear();
    stages.clear();
    stageFailedStickers.clear();

    // Lets go of this room's share only; an entry in the saved dictionary keeps the progress.
    roomState = nullptr;
    // With no key DropRoomState removes nothing, so a review cannot drop a played room's entry.
    roomStateKey.reset();
    currentStageIndex = totalStickerCount = totalStuckCount = stageCompletedStickers = passedSticker = 0;
    hintCount = 0;
    hintSticker = nullptr;
    needToZoomBack = false;
}

void Room::Build(const RoomData& data, size_t stageCount, Vector2 basePosition, float zoom) {
    BuildBase(data, basePosition);
    for (size_t i = 0; i < stageCount; ++i) stages.push_back(BuildStage(data.Stages[i]));
    // Waits for the last stage, so that GetSticker can already find the stickers of every stage
    // built.
    for (Sticker* sticker : stickers) sticker->FindReferences();
    starFx->Object().SetActive(false);
    background->Init(data);
    BuildDecor(data);

    Parent().SetLocalScale(Vector3::Uniform(zoom));
    Parent().SetPosition({});
    // The entrance grows the room's own transform from 0.8 to 1, while the zoom sits on the
    // parent. Kept apart, a pan or zoom of the board does not disturb it.
    GetTransform().SetLocalScale(Vector3::Uniform(EntranceScale));
    Tweens::Scale(GetTransform(), 1, EntranceDuration);
}

void Room::BuildBase(const RoomData& data, Vector2 position) {
    baseTransform->SetLocalScale(Vector3::Uniform(data.RoomScale));
    baseTransform->SetLocalPosition(position);

    const bool isAnimated = data.AnimationDataAsset != nullptr;
    baseRenderer->SetSprite(data.RoomSprite);
    // The sprite is set either way, but only one of the picture and the animation is shown.
    baseRenderer->SetEnabled(!isAnimated);
    baseAnimation->Object().SetActive(isAnimated);
    baseAnimation->SetData(data.AnimationDataAsset);
    if (isAnimated) baseAnimation->State().SetAnimation(0, BaseAnimationName, true);
}

StickerStage Room::BuildStage(const StickerStageData& stageData) {
    std::vector<StickerGroup> groups;
    for (const StickerGroupData& groupData : stageData.Groups) {
        // The reference holds while the group is filled, since the outer list grows only on the
        // next pass.
        StickerGroup& group = groups.emplace_back();
        for (const StickerData& stickerData : groupData.Stickers) {
            Sticker& sticker = Sticker::GetInstance(stickerTemplate, baseTransform);
            // The Id is the index that the sticker is about to take in the room's list, so this
            // must run before the push. If the first stage has Ids 0 to 4, the next begins at 5.
            sticker.Init(stickerData, static_cast<int>(stickers.size()));
            group.Stickers.push_back(&sticker);
            stickers.push_back(&sticker);
        }
    }
    return StickerStage(std::move(groups));
}

void Room::BuildDecor(const RoomData& data) {
    for (const EnvData& envData : data.Envs) {
        Env& env = Instantiate(GetEnvTemplate(envData), GetEnvParent(envData.Type));
        if (env.spriteRenderer) env.spriteRenderer->SetSprite(envData.Template);
        env.GetTransform().SetLocalPosition(envData.Pos);
        envs.emplace_back(&env);
    }
}

Transform* Room::GetEnvParent(EnvType type) const {
    switch (type) {
        case EnvType::Base: return baseTransform;
        case EnvType::ScreenTop: return screenTop;
        default: return nullptr;
    }
}

const Prefab<Env>& Room::GetEnvTemplate(const EnvData& envData) const {
    if (envData.Prefab.empty()) return envTemplate;
    const auto found = std::ranges::find(decorTemplates, envData.Prefab, &Prefab<Env>::Name);
    if (found != decorTemplates.end()) return *found;
    // The entry's picture is still set on the plain template by BuildDecor, so a bad name costs
    // only the special decor.
    Log::Warning(Format("The room's decor template \"{0}\" is unknown; its picture stands alone", envData.Prefab));
    return envTemplate;
}

Sticker* Room::GetSticker(int index) const {
    return index >= 0 && index < std::ssize(stickers) ? stickers[index] : nullptr;
}

int Room::PremiumStickerCount() const { return stages.empty() ? 0 : stages.back().StickerCount(); }

// Of 14 stickers with 4 in the last stage, 10 are base ones. A room with a single stage has none.
int Room::BaseStickerCount() const { return static_cast<int>(stickers.size()) - PremiumStickerCount(); }

const StickerStage* Room::CurrentStage() const {
    return currentStageIndex < StageCount() ? &stages[currentStageIndex] : nullptr;
}

// Undoes the UI scale: a scale of 1.25 gives a zoom of 0.8.
float Room::RestingZoom() { return 1 / UIManager::Ins()->UIScale(); }

float Room::StartingZoom() { return InputManager::Ins()->ClampZoom(RestingZoom()); }

// Both tweens share one duration, so the pan and the zoom end together.
void Room::MoveBoard(Vector3 position, float zoom, float duration) {
    Tweens::Move(Parent(), position, duration);
    Tweens::Scale(Parent(), zoom, duration);
}
