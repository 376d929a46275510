#pragma once

#include "core/SingletonComponent.h"
#include "shell/transitions/SceneId.h"
#include "shell/transitions/TransitionAnimationBase.h"

// Changes scene behind the full-screen transition. The new scene uncovers the screen itself.
class LoadSceneManager final : public SingletonComponent<LoadSceneManager> {
public:
    // Set by the scene builder.
    Ref<TransitionAnimationBase> transition;

    // Covers the screen, hides every popup, then loads.
    void LoadScene(SceneId id);
    // Loads first, reporting the progress, and covers the screen only once the scene is ready.
    void LoadScene(SceneId id, std::function<void(float)> onLoading, Action onComplete);
    void LoadSceneAdditive(int id, Action onComplete);
    void CleanUpScene();

    Ref<TransitionAnimationBase> Transition() const { return transition; }
    SceneId CurrentSceneId() const { return currentSceneId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine LoadSceneRoutine(SceneId id);
    Routine LoadSceneWithProgressRoutine(SceneId id, std::function<void(float)> onLoading, Action onComplete);
    RoutineHandle Cover();
    void OnSceneLoaded(int buildIndex);

    SceneId currentSceneId = SceneId::Load;
    SceneId loadingSceneId = SceneId::None;
};
