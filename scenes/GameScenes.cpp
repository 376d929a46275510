#include "scenes/GameScenes.h"

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "scenes/kit/Style.h"

namespace {

constexpr int TitleScene = 0;

void BuildTitleScene() {
    SceneObject::Create("Camera").AddComponent<Camera>().SetBackgroundColor(Style::Peach);
    auto& canvas = SceneObject::CreateUI("Canvas").AddComponent<Canvas>();
    auto& title = SceneObject::CreateUI("Title", &canvas.GetTransform()).AddComponent<Label>();
    title.SetText("Talvoren:\nSticker Quorle");
    title.SetWrap(false);
    title.SetBold(true);
    title.SetFontSize(Style::FontSize::Huge);
    title.SetOutline(Style::Ink, Style::FontSize::Huge / 12);
}

}  // namespace

void StartGame() {
    Scenes::Register(TitleScene, BuildTitleScene);
    Scenes::LoadSceneAsync(TitleScene);
    Scenes::RunPendingLoads();
}
