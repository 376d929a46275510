/*
 * Creates the bot's manager and gives it a function that builds its overlay: a draggable trigger
 * button and the control panel that the button toggles. The overlay's widgets are stored in
 * AutoBotOverlay's fields as they are made, so that component can read and update them. The panel
 * begins hidden. The small helpers above the panel code each make one labelled control in a row.
 */
#include "scenes/devtools/AutoBotBuilder.h"

#include "devtools/autobot/AutoBotManager.h"
#include "devtools/autobot/AutoBotOverlay.h"
#include "devtools/autobot/TriggerDrag.h"
#include "platform/settings.h"
#include "scenes/devtools/DevPanel.h"
#include "scenes/kit.h"

namespace {

using namespace DevPanel;

// The overlay's sizes and offsets are in units of this landscape resolution, set on its own
// canvas.
constexpr Vector2 ReferenceResolution{1920, 1080};
constexpr Color TriggerColor{0.1f, 0.6f, 0.9f, 0.9f};
constexpr Color Cyan{0, 1, 1};
constexpr Color Yellow{1, 0.92156863f, 0.015686275f};

// High on the right, above where the photo of a finished room is taken, so that the photo shows the room alone.
constexpr float TopInset = 290;

// Anchor and pivot are both the top right corner, so a negative x is the gap between the canvas's
// right edge and the element's, whatever the element's width.
Placement AtTopRight(float x, Vector2 size) {
    return Kit::At({x, -TopInset}, size, Anchor::TopRight).WithPivot(Anchor::TopRight);
}

Slider& CreateSliderWithLabel(Component& panel, const std::string& label) {
    auto& row = AddControlRow(panel, "SliderContainer", 60, true);
    Label& caption = ShowText(Kit::AddRect(row, "Label"), label, CaptionSize);
    caption.Object().AddComponent<LayoutElement>().SetPreferredWidth(80);

    auto& slider = Kit::AddRect(row, "Slider").Object().AddComponent<Slider>();
    slider.Object().AddComponent<LayoutElement>().SetPreferredHeight(ControlSize);
    Kit::AddBlocker(slider, "Background", Grey);
    // The track is inset by 10 at both ends, half the handle's width of 20, so a handle centred on
    // either end of the track stays within the slider.
    const Placement track = Kit::Stretch(10, 0, 10, 0);
    Image& fill = Kit::AddBlocker(Kit::AddRect(slider, "Fill Area", track), "Fill", AutoBotOverlay::Green);
    Image& handle = Kit::AddBlocker(Kit::AddRect(slider, "Handle Slide Area", track), "Handle", Style::White,
                                    Kit::At({}, {20, ControlSize}));
    // The slider moves these two rectangles itself, so their parents set the track along which
    // fill and handle run.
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
    // The check mark is a child of the background and lies within it; the toggle shows or hides it
    // with its value.
    toggle.SetCheckGraphic(&Kit::AddBlocker(background, "Checkmark", AutoBotOverlay::Green));
    ShowText(Kit::AddRect(row, "Label", Kit::At({}, {200, ControlSize})), label, CaptionSize);
    return toggle;
}

void CreateTriggerButton(AutoBotOverlay& overlay) {
    Image& face = Kit::AddBlocker(overlay, "BotTrigger", TriggerColor, AtTopRight(-15, {120, 60}));
    // Sits on the same object as the button, so one face takes both the drag and the click.
    face.Object().AddComponent<TriggerDrag>();
    overlay.triggerButton = &MakeButton(face, "BOT", 28);
    overlay.triggerButton->OnClick().Bind({&overlay, &AutoBotOverlay::TogglePanel});
}

void CreateMainPanel(AutoBotOverlay& overlay) {
    // The trigger, 120 wide and 15 from the edge, reaches 135 in from the right. Starting at 150,
    // the panel leaves a gap of 15 beside it.
    Image& panel = Kit::AddBlocker(overlay, "BotPanel", PanelColor, AtTopRight(-150, {420, 360}));
    StackRows(panel, 15);

    CreateText(panel, "Auto Bot v1.1", 28, Cyan);
    overlay.statusText = &CreateText(panel, "Status: Ready", 20, Style::White);
    // Status messages vary in length, so the text shrinks to stay within its row.
    overlay.statusText->SetShrinkToFit(true);
    overlay.autoPlayButton = &CreateButton(panel, AutoBotOverlay::StartCaption);
    overlay.nextButton = &CreateButton(panel, "Place Next Sticker (F2)");
    overlay.speedSlider = &CreateSliderWithLabel(panel, "Speed:");
    // The lower end is 0.1 rather than 0, so the slider cannot give a speed of zero.
    overlay.speedSlider->SetRange(0.1f, 3);
    overlay.autoToggle = &CreateToggleWithLabel(panel, "Keep Auto-Playing");
    overlay.autoToggle->SetIsOn(true);
    CreateText(panel, "Hotkeys: F1=Panel, F2=Next, F3=Auto", 16, Yellow);

    overlay.botPanel = &panel.Object();
    // Hidden last, once its rows are made; botPanel keeps the object within reach while it is
    // inactive.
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
    // Passes the builder itself, so the overlay is not created by this function, even when the bot
    // is off.
    manager.overlayTemplate = {"AutoBotCanvas", BuildOverlay};
    return manager;
}
