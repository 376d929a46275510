#pragma once

class SceneObject;

// Holds back the hooks of new components so that a builder can set their fields. When the outermost scope ends they
// all get OnValidate, then Awake, then OnEnable, parents before children. Scene loads and Instantiate open one.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();

    // The object wakes with the tree being built, so a singleton on it registers, and is then deactivated.
    static void StartInactive(SceneObject& object);

private:
    friend class SceneObject;

    static void Include(SceneObject& object);
};
