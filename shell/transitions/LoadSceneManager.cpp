/*
 * Changes scene in one of two orders: a plain load waits for the cover, closes the popups and then
 * loads, while a load with progress closes them first and covers late. Both leave the id in
 * loadingSceneId, from which OnSceneLoaded takes the current scene.
 */
#include "shell/transitions/LoadSceneManager.h"

#include "shell/popups/UIManager.h"

void LoadSceneManager::LoadScene(SceneId id) {
    loadingSceneId = id;
    StartRoutine(LoadSceneRoutine(id));
}

void LoadSceneManager::LoadScene(SceneId id, std::function<void(float)> onLoading, Action onComplete) {
    loadingSceneId = id;
    StartRoutine(LoadSceneWithProgressRoutine(id, std::move(onLoading), std::move(onComplete)));
}

void LoadSceneManager::LoadSceneAdditive(int id, Action onComplete) {
    Scenes::LoadSceneAsync(id, LoadSceneMode::Additive)->Completed.Add(std::move(onComplete));
}

void LoadSceneManager::CleanUpScene() {
    if (UIManager::Ins()) UIManager::Ins()->CloseAll();
}

void LoadSceneManager::Awake() {
    SingletonComponent::Awake();
    Scenes::SceneLoaded().Add({this, &LoadSceneManager::OnSceneLoaded});
}

void LoadSceneManager::OnDestroy() { Scenes::SceneLoaded().Remove({this, &LoadSceneManager::OnSceneLoaded}); }

Routine LoadSceneManager::LoadSceneRoutine(SceneId id) {
    const RoutineHandle cover = Cover();
    co_await cover;
    CleanUpScene();
    Scenes::LoadSceneAsync(static_cast<int>(id));
}

Routine LoadSceneManager::LoadSceneWithProgressRoutine(SceneId id, std::function<void(float)> onLoading,
                                                       Action onComplete) {
    CleanUpScene();
    const auto load = Scenes::LoadSceneAsync(static_cast<int>(id));
    // Without this the new scene could appear before the cover has closed.
    load->AllowSceneActivation = false;
    while (!load->IsDone) {
        if (onLoading) onLoading(load->Progress);
        co_await NextFrame{};
        // The second condition keeps the cover from starting again while the activation takes
        // further frames.
        if (load->Progress >= SceneLoad::ReadyProgress && !load->AllowSceneActivation) {
            const RoutineHandle cover = Cover();
            co_await cover;
            load->AllowSceneActivation = true;
        }
    }
    if (onComplete) onComplete();
}

RoutineHandle LoadSceneManager::Cover() { return transition ? transition->Close(1.0f) : RoutineHandle(); }

void LoadSceneManager::OnSceneLoaded(int) {
    // Until the first LoadScene the id is None, so the scene the game starts in leaves
    // currentSceneId alone.
    if (loadingSceneId != SceneId::None) currentSceneId = loadingSceneId;
}
