#include "scenes/devtools/AutoBotBuilder.h"

#include "devtools/autobot/AutoBotManager.h"
#include "devtools/autobot/AutoBotOverlay.h"
#include "devtools/autobot/TriggerDrag.h"
#include "platform/settings.h"
#include "scenes/kit.h"

namespace {

constexpr Vector2 ReferenceResolution{1920, 1080};
constexpr Color TriggerColor{0.1f, 0.6f, 0.9f, 0.9f};
constexpr Color PanelColor{0, 0, 0, 0.8f};
constexpr Color Grey{0.3f, 0.3f, 0.3f};
constexpr Color Cyan{0, 1, 1};
constexpr Color Yellow{1, 0.92156863f, 0.015686275f};
constexpr float Spacing = 10;
constexpr float CaptionSize = 18;
constexpr float ControlSize = 40;
constexpr std::size_t TextNameLength = 10;

Placement AtRightEdge(float x, Vector2 size) { return Kit::At({x, 0}, size, Anchor::Right).WithPivot(Anchor::Right); }

Label& ShowText(Component& owner, const std::string& text, float fontSize, Color color = Style::White) {
    auto& label = owner.Object().AddComponent<Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

Button& MakeButton(Image& face, const std::string& caption, float fontSize) {
    ShowText(Kit::AddRect(face, "Text"), caption, fontSize);
    return face.Object().AddComponent<Button>();
}

RectTransform& AddRow(Component& panel, std::string name, float height) {
    RectTransform& row = Kit::AddRect(panel, std::move(name), Kit::At({}, height));
    row.Object().AddComponent<LayoutElement>().SetMinHeight(height);
    return row;
}

HorizontalLayoutGroup& AddControlRow(Component& panel, std::string name, float height, bool sharesWidth) {
    auto& layout = AddRow(panel, std::move(name), height).Object().AddComponent<HorizontalLayoutGroup>();
    layout.SetControlChildSize(sharesWidth, true);
    layout.SetForceExpand(sharesWidth, true);
    layout.SetSpacing(Spacing);
    return layout;
}

Label& CreateText(Component& panel, const std::string& text, float fontSize, Color color) {
    return ShowText(AddRow(panel, "Text_" + text.substr(0, TextNameLength), fontSize + 10), text, fontSize, color);
}

Button& CreateButton(Component& panel, const std::string& label) {
    auto& face = AddRow(panel, "Button_" + label, 50).Object().AddComponent<Image>();
    face.SetColor(AutoBotOverlay::Green);
    return MakeButton(face, label, CaptionSize);
}

Slider& CreateSliderWithLabel(Component& panel, const std::string& label) {
    auto& row = AddControlRow(panel, "SliderContainer", 60, true);
    Label& caption = ShowText(Kit::AddRect(row, "Label"), label, CaptionSize);
    caption.Object().AddComponent<LayoutElement>().SetPreferredWidth(80);

    auto& slider = Kit::AddRect(row, "Slider").Object().AddComponent<Slider>();
    slider.Object().AddComponent<LayoutElement>().SetPreferredHeight(ControlSize);
    Kit::AddBlocker(slider, "Background", Grey);
    const Placement track = Kit::Stretch(10, 0, 10, 0);
    Image& fill = Kit::AddBlocker(Kit::AddRect(slider, "Fill Area", track), "Fill", AutoBotOverlay::Green);
    Image& handle = Kit::AddBlocker(Kit::AddRect(slider, "Handle Slide Area", track), "Handle", Style::White,
                                    Kit::At({}, {20, ControlSize}));
    slider.SetFillRect(&fill.GetRectTransform());
    slider.SetHandleRect(&handle.GetRectTransform());
    slider.targetGraphic = &handle;
    return slider;
}

Toggle& CreateToggleWithLabel(Component& panel, const std::string& label) {
    auto& row = AddControlRow(panel, "ToggleContainer", ControlSize, false);
    auto& toggle = Kit::AddRect(row, "Toggle", Kit::At({}, ControlSize)).Object().AddComponent<Toggle>();
    Image& background = Kit::AddBlocker(toggle, "Background", Grey);
    toggle.targetGraphic = &background;
    toggle.SetCheckGraphic(&Kit::AddBlocker(background, "Checkmark", AutoBotOverlay::Green));
    ShowText(Kit::AddRect(row, "Label", Kit::At({}, {200, ControlSize})), label, CaptionSize);
    return toggle;
}

void CreateTriggerButton(AutoBotOverlay& overlay) {
    Image& face = Kit::AddBlocker(overlay, "BotTrigger", TriggerColor, AtRightEdge(-15, {120, 60}));
    face.Object().AddComponent<TriggerDrag>();
    overlay.triggerButton = &MakeButton(face, "BOT", 28);
    overlay.triggerButton->OnClick().Bind({&overlay, &AutoBotOverlay::TogglePanel});
}

void CreateMainPanel(AutoBotOverlay& overlay) {
    Image& panel = Kit::AddBlocker(overlay, "BotPanel", PanelColor, AtRightEdge(-150, {420, 360}));
    auto& layout = panel.Object().AddComponent<VerticalLayoutGroup>();
    layout.SetPadding(Padding::All(15));
    // The rows are taller than the room inside the padding; centred, they still end on the panel.
    layout.SetChildAlignment(Alignment::MiddleCenter);
    layout.SetSpacing(Spacing);
    layout.SetControlChildSize(true, false);
    layout.SetForceExpand(true, false);

    CreateText(panel, "Auto Bot v1.1", 28, Cyan);
    overlay.statusText = &CreateText(panel, "Status: Ready", 20, Style::White);
    overlay.statusText->SetShrinkToFit(true);
    overlay.autoPlayButton = &CreateButton(panel, AutoBotOverlay::StartCaption);
    overlay.nextButton = &CreateButton(panel, "Place Next Sticker (F2)");
    overlay.speedSlider = &CreateSliderWithLabel(panel, "Speed:");
    overlay.speedSlider->SetRange(0.1f, 3);
    overlay.autoToggle = &CreateToggleWithLabel(panel, "Keep Auto-Playing");
    overlay.autoToggle->SetIsOn(true);
    CreateText(panel, "Hotkeys: F1=Panel, F2=Next, F3=Auto", 16, Yellow);

    overlay.botPanel = &panel.Object();
    panel.Object().SetActive(false);
}

AutoBotOverlay& BuildOverlay(Transform* parent) {
    Canvas& canvas = Kit::AddOverlayCanvas(parent, "AutoBotCanvas", Style::SortingOrder::AutoBot);
    canvas.SetReferenceResolution(ReferenceResolution);
    auto& overlay = canvas.Object().AddComponent<AutoBotOverlay>();
    CreateTriggerButton(overlay);
    CreateMainPanel(overlay);
    return overlay;
}

}  // namespace

AutoBotManager& BuildAutoBotManager() {
    auto& manager = SceneObject::Create("AutoBotManager").AddComponent<AutoBotManager>();
    // Off for a player: even an idle bot answers the premium and drop-box offers.
    manager.enableBotOnStart = Settings::GetBool("bot.on_start");
    manager.overlayTemplate = {"AutoBotCanvas", BuildOverlay};
    return manager;
}
