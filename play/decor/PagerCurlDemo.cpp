/*
 * Copies the template under this object, activates the copy and gives it a random picture; with no
 * pictures the copy keeps the template's own.
 */
#include "play/decor/PagerCurlDemo.h"

#include "platform/random.h"
#include "shell/CameraManager.h"

namespace BoardDecor {

void PagerCurlDemo::Start() {
    const Camera& camera = *CameraManager::Ins()->MainCam();
    // An orthographic size of 5 at an aspect of 0.5 gives 2.5 by 5.
    camareSize = {camera.OrthographicSize() * camera.Aspect(), camera.OrthographicSize()};
    SceneObject& copy = Instantiate(spriteRenderer->Object(), &GetTransform());
    copy.SetActive(true);
    if (!sprites.empty()) {
        copy.GetComponent<SpriteRenderer>()->SetSprite(sprites[Random::Range(0, static_cast<int>(sprites.size()))]);
    }
}

}  // namespace BoardDecor
