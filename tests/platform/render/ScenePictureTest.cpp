/*
 * Draws one scene with sprites, a mesh, a mask, text, two canvases and a popup, and compares it
 * with a stored picture. The helpers build the parts, one Step draws them, and ScreenCapture reads
 * the result back. The same capture also goes through a PNG file and has to return unchanged.
 * Since the whole picture is compared, moving or recolouring a part here calls for a new expected
 * picture.
 */
#include "platform/ui.h"
#include "shell/popups/UIManager.h"
#include "tests/platform/render/Stage.h"

namespace {

// Adds nothing of its own; the type is what UIManager is asked to open.
struct PopupGreeting : Popup {};

template <class T>
T& AddGraphic(Transform* parent, Vector2 position, Vector2 size, Color color) {
    T& graphic = SceneObject::CreateUI("Graphic", parent).AddComponent<T>();
    graphic.GetRectTransform().SetAnchoredPosition(position);
    graphic.GetRectTransform().SetSizeDelta(size);
    graphic.SetColor(color);
    return graphic;
}

void AddLabel(Transform* parent, Vector2 position, const std::string& text) {
    auto& label = AddGraphic<Label>(parent, position, {200, 40}, Color::White());
    label.SetText(text);
    label.SetFontSize(30);
    label.SetBold(true);
    label.SetOutline(Color::Black(), 3);
}

// The reference resolution is the screen's own, so the sizes given to graphics can be read as
// pixels of the 200 x 400 screen.
Transform& AddCanvas(RenderMode mode, int sortingOrder) {
    auto& canvas = SceneObject::CreateUI("Canvas").AddComponent<Canvas>();
    canvas.SetRenderMode(mode);
    canvas.SetReferenceResolution(Screen::Size());
    canvas.SetSortingOrder(sortingOrder);
    return canvas.GetTransform();
}

void BuildWorld() {
    // The disc and the quarters overlap. The disc is made first but has the higher sorting order,
    // so the picture shows whether that order is kept.
    Stage::Show(Stage::Disc("#fc3"), {0.9f, 3.1f}).SetSortingOrder(2);
    Stage::Show(Stage::Quarters(), {0.6f, 3.4f});

    auto& mesh = Stage::Add<MeshRenderer>({0.1f, 0.1f});
    mesh.GetMaterial()->SetTexture(MaterialProperty::MainTex, Stage::Quarters()->GetTexture());
    mesh.SetMesh(
        {.Positions = {{0, 0}, {0.8f, 0}, {0.4f, 1}}, .Uvs = {{0, 0}, {1, 0}, {0.5f, 1}}, .Triangles = {0, 1, 2}});

    // Renderer and mask share one object: of the square one unit wide, the part inside the disc of
    // radius 0.4 is shown.
    SpriteRenderer& masked = Stage::Show(Stage::Quarters(), {1.45f, 0.6f});
    masked.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    masked.Object().AddComponent<SpriteMask>().SetSprite(Stage::Disc("#000"));

    Transform& canvas = AddCanvas(RenderMode::Camera, 1);
    AddGraphic<Image>(&canvas, {30, 90}, {120, 60}, Color::Hex(0xB08EE2)).SetSprite(Stage::Square("#fff"));
    AddLabel(&canvas, {0, 30}, "Level 12");
}

// The prefab below calls this to build the popup under a given parent. Its background has an alpha
// of 0.8, so the scene behind it shows through and blending is tested too.
PopupGreeting& BuildPopup(Transform* parent) {
    Transform& root = AddGraphic<Image>(parent, {0, -40}, {160, 140}, Color::Hex(0xFFF6E3, 0.8f)).GetTransform();
    AddLabel(&root, {0, 0}, "Hello");
    return root.Object().AddComponent<PopupGreeting>();
}

}  // namespace

TEST(ScenePicture, WorldCanvasAndPopupLookAsExpectedAndSurviveThePngFile) {
    Stage stage(DisplayKind::Software);
    stage.camera.SetBackgroundColor(Color::Hex(0x66BFE8));
    BuildWorld();
    auto& manager = stage.Spawn<UIManager>();
    // The parent and the template are set before Init, and Init runs before Open.
    manager.popupParent = AddCanvas(RenderMode::Overlay, 0).AsRect();
    manager.popupsContainer.templates.push_back(Prefab<PopupGreeting>("PopupGreeting", BuildPopup));
    manager.Init();
    manager.Open<PopupGreeting>();
    stage.Step();

    const Picture drawn = ScreenCapture::Read();
    const std::string saved = stage.DataFolder() + "/screen.png";
    drawn.SavePng(saved);
    // PNG loses nothing, so equality is exact here; a failed load gives an empty optional, which
    // equals no picture.
    EXPECT_TRUE(Picture::Load(saved) == drawn);

    const auto expected = Picture::Load(Application::ContentFolder() + "/../tests/platform/render/expected_scene.png");
    // Stops here when the sizes differ, as the loop below uses one index for both pictures.
    ASSERT_TRUE(expected && expected->Pixels().size() == drawn.Pixels().size());
    // Another version of the font or SVG library may shade a few edge pixels differently.
    constexpr int ChannelTolerance = 24, AllowedPixels = 80;
    int different = 0;
    for (std::size_t i = 0; i < drawn.Pixels().size(); ++i) {
        // Counts a pixel once however many channels differ. A gap of 24 still passes and 25
        // counts; 80 pixels are a thousandth of the 80000 on the screen.
        different += Difference(drawn.Pixels()[i], expected->Pixels()[i]) > ChannelTolerance;
    }
    EXPECT_LE(different, AllowedPixels) << "SaveScreen writes what is drawn now, to compare with expected_scene.png";
}
