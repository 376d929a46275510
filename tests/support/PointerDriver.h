#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/math.h"

class TestWorld;

// The player's hand. Every action goes through injected input and steps the frames it takes, so it meets the same
// raycasts, blockers and thresholds as a real one. Positions are screen pixels, origin bottom left.
class PointerDriver {
public:
    // The mouse.
    explicit PointerDriver(TestWorld& world) : world(world) {}
    // A finger; two drivers with different ids make a pinch.
    PointerDriver(TestWorld& world, int fingerId) : world(world), fingerId(fingerId) {}

    // One frame each.
    void Press(Vector2 point);
    void Move(Vector2 point);
    void Release();
    // Moves there in equal steps, one per frame.
    void Glide(Vector2 point, int frames = DefaultGlideFrames);
    void ScrollWheel(Vector2 point, float notches);

    void Click(Vector2 point);
    void Click(const SceneObject& object) { Click(ScreenPoint(object)); }
    // Clicks the middle of the active button whose object has this name, below `within` if given. Throws
    // std::runtime_error when there is none. A button that is covered or switched off does not react, as for a player.
    void ClickButton(const std::string& name, const SceneObject* within = nullptr);
    void Drag(Vector2 from, Vector2 to, int frames = DefaultGlideFrames);

    Vector2 Position() const { return position; }

    // The middle of a UI object's rectangle, or a world object's position through the main camera.
    static Vector2 ScreenPoint(const Transform& transform);
    static Vector2 ScreenPoint(const SceneObject& object);
    static Vector2 ScreenPoint(Vector3 worldPosition);

private:
    static constexpr int DefaultGlideFrames = 10;
    static constexpr int Mouse = -1;

    TestWorld& world;
    int fingerId = Mouse;
    Vector2 position;
};
