/*
 * Creates the InputManager on a parentless object, gives it its camera and holder, and leaves it
 * disabled.
 */
#include "scenes/play/InputManagerBuilder.h"

#include "platform/render.h"
#include "play/board/InputManager.h"

InputManager& BuildInputManager(Camera& camera, Transform& holder) {
    const BuildScope scope;
    auto& input = SceneObject::Create("InputManager").AddComponent<InputManager>();
    input.cam = &camera;
    input.holder = &holder;
    input.SetEnabled(false);
    return input;
}
