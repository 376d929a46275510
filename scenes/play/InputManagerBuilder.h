#pragma once

class Camera;
class InputManager;
class Transform;

// The board's pan and zoom, switched off until a level has loaded. The holder is the room's parent.
InputManager& BuildInputManager(Camera& camera, Transform& holder);
