/*
 * Builds the in-game screen and hands its parts to CanvasGame through pointers and click handlers.
 * The play controls and the capture controls share the Gameplay rectangle, while the review
 * controls and the flash hang directly under the screen. Rows rest at anchored position zero, and
 * pairs of UIAnimators slide them in from an offset beyond the screen and out to it again.
 * CanvasGame has to exist before any of the controls, because they are bound to it as they are
 * made.
 */
#include "scenes/play/GameScreenBuilder.h"

#include "play/screen/ButtonHint.h"
#include "play/screen/CanvasGame.h"
#include "scenes/kit.h"
#include "scenes/play/HintButtonBuilder.h"
#include "scenes/play/TrayBuilder.h"
#include "services/ads/BannerSpace.h"
#include "shell/animator/AnimationSteps.h"

using namespace Dravik::Toolkit;

namespace {

// The centre of a corner button, which leaves Style::Margin free beside it. A margin of 20 and a
// button of 100, for instance, would give 70. The right corner uses the same value negated.
constexpr float CornerButtonX = Style::Margin + Style::IconButtonSize / 2;
constexpr float HintButtonY = 462;
// Low enough to stay under every room's photo when the controls stand on a banner.
constexpr float CaptureButtonY = 100;

// Where each row of controls waits, out of sight.
constexpr Vector2 AboveScreen{0, 260};
// Must exceed the height of everything in the bottom row. The hint button, placed at 462 and 136
// high, reaches no higher than 598, and the tray ends at 370, so a shift of 720 clears both.
constexpr Vector2 BelowScreen{0, -720};
constexpr float SlideInSeconds = 0.5f;
constexpr float SlideOutSeconds = 0.4f;
// Lets the transition open a little before the controls come in.
constexpr float SlideInDelay = 0.2f;

constexpr float FlashSeconds = 0.45f;

// Each animator gets an object of its own under the screen, so showing and hiding keep separate
// lists of steps even when they share one group.
UIAnimator& AddAnimator(CanvasGame& screen, std::string name, CanvasGroup& locked) {
    auto& animator = Kit::AddRect(screen, std::move(name)).Object().AddComponent<UIAnimator>();
    animator.canvasGroup = &locked;
    return animator;
}

// The move ends at zero, so a row has to be laid out with zero as its resting position; its
// contents carry the real offsets.
void AddSlideIn(UIAnimator& animator, Component& row, Vector2 from) {
    animator.Add<MoveAnchorPosition>(row.GetRectTransform(), from, Vector2{}, SlideInSeconds, Ease::OutCubic);
}

// From wherever the row is, since the end of play hides controls that the win may have hidden already.
void AddSlideOut(UIAnimator& animator, Component& row, Vector2 to) {
    animator.Add<MoveAnchorPosition>(row.GetRectTransform(), Vector2{}, to, SlideOutSeconds, Ease::InCubic)
        .startsInPlace = true;
}

// Returned without a click handler, because play and review leave the screen through different
// methods.
Button& AddHomeButton(Component& parent) {
    const Placement corner = Kit::At({CornerButtonX, Style::TopBarY}, Style::IconButtonSize, Anchor::TopLeft);
    return Kit::AddIconButton(parent, "ButtonHome", Arts::Home, corner);
}

CanvasGroup& AddTopRow(CanvasGame& screen, Component& parent) {
    CanvasGroup& row = Kit::AddGroup(parent, "Top");
    // "{0}" marks where the level number goes. The text is centred 26 above the line of the corner
    // buttons and the progress 42 below it, 68 apart.
    screen.levelText =
        &Kit::AddOutlinedText(row, "Level {0}", Kit::At({0, Style::TopBarY + 26}, {520, 84}, Anchor::Top));
    screen.progress = &Kit::AddRoomProgress(row, {0, Style::TopBarY - 42}, Anchor::Top);

    Button& home = AddHomeButton(row);
    home.OnClick().Bind({&screen, &CanvasGame::OnClickHome});
    const Placement corner = Kit::At({-CornerButtonX, Style::TopBarY}, Style::IconButtonSize, Anchor::TopRight);
    Kit::AddIconButton(row, "ButtonSettings", Arts::Settings, corner)
        .OnClick()
        .Bind({&screen, &CanvasGame::OnClickSettings});
    // Only the home button is listed, so the settings button is not affected by this list.
    screen.firstLevelDisableObjects = {&home.Object()};
    return row;
}

CanvasGroup& AddBottomRow(CanvasGame& screen, Component& parent) {
    CanvasGroup& row = Kit::AddGroup(parent, "Bottom");
    screen.buttonHint = &BuildHintButton(row, HintButtonY);
    // The menu looks up its root canvas while it is being built, so the row must already hang
    // under the canvas.
    BuildStickerMenu(row.GetTransform());
    return row;
}

void AddPlayControls(CanvasGame& screen, Component& parent) {
    CanvasGroup& controls = Kit::AddGroup(parent, "PlayControls");
    CanvasGroup& top = AddTopRow(screen, controls);
    CanvasGroup& bottom = AddBottomRow(screen, controls);
    // The tweezers belong to the controls and not to a row, so neither the row slides nor the
    // cheat groups move or hide them, while the group around all the controls still covers them.
    screen.tweezers = &BuildTweezers(controls.GetTransform());
    screen.cheatHideUIGroups = {&top, &bottom};

    // One animator moves both rows but is given the group around them, so the tweezers are covered
    // as well. Only the way in has a delay.
    screen.showAnimator = &AddAnimator(screen, "ShowAnimator", controls);
    screen.showAnimator->Add<Interval>(SlideInDelay);
    AddSlideIn(*screen.showAnimator, top, AboveScreen);
    AddSlideIn(*screen.showAnimator, bottom, BelowScreen);
    screen.hideAnimator = &AddAnimator(screen, "HideAnimator", controls);
    AddSlideOut(*screen.hideAnimator, top, AboveScreen);
    AddSlideOut(*screen.hideAnimator, bottom, BelowScreen);
}

// They keep to the bottom of the screen, clear of the room's frame, or they would be in the photo.
void AddCaptureControls(CanvasGame& screen, Component& parent) {
    CanvasGroup& controls = Kit::AddGroup(parent, "CaptureControls");
    // Starts where the slide in begins, so the shutter is out of sight until first shown and does
    // not jump when it comes in.
    controls.GetRectTransform().SetAnchoredPosition(BelowScreen);
    const Placement shutter = Kit::At({0, CaptureButtonY}, Style::WideButtonSize, Anchor::Bottom);
    Kit::AddIconTextButton(controls, "ButtonCapture", Arts::Camera, "Take a photo", shutter)
        .OnClick()
        .Bind({&screen, &CanvasGame::OnClickCapture});

    screen.showCapture = &AddAnimator(screen, "ShowCapture", controls);
    AddSlideIn(*screen.showCapture, controls, BelowScreen);
    screen.hideCapture = &AddAnimator(screen, "HideCapture", controls);
    AddSlideOut(*screen.hideCapture, controls, BelowScreen);
}

// A review is no attempt, so leaving it reports nothing and counts towards no advert.
SceneObject& AddReviewControls(CanvasGame& screen) {
    // A sibling of Gameplay and not a child, so the home button for a review can be shown while
    // the gameplay object is inactive.
    RectTransform& controls = Kit::AddRect(screen, "Review");
    AddHomeButton(controls).OnClick().Bind({&screen, &CanvasGame::BackHome});
    controls.Object().SetActive(false);
    return controls.Object();
}

void AddFlash(CanvasGame& screen) {
    // Kit colours do not catch pointers, so the flash does not block taps while it covers the
    // screen.
    screen.flashImage = &Kit::AddColor(screen, "Flash", Style::White);
    screen.flashImage->Object().SetActive(false);
    screen.flashDuration = FlashSeconds;
    // One burst, a brief dip, then white.
    screen.flashEase = {{0, 0}, {0.18f, 1}, {0.5f, 0.7f}, {1, 1}};
}

}  // namespace

CanvasGame& BuildGameScreen(Camera& camera) {
    // Lives until the function returns, by which time all the pointers are set. The hint button,
    // tray and tweezers builders open their own scopes inside it.
    const BuildScope scope;
    Canvas& canvas = Kit::AddCameraCanvas(nullptr, "CanvasGame", Style::SortingOrder::GameScreen, &camera);
    auto& screen = canvas.Object().AddComponent<CanvasGame>();
    RectTransform& gameplay = Kit::AddRect(screen, "Gameplay");
    gameplay.Object().AddComponent<BannerSpace>();
    screen.gameplayObj = &gameplay.Object();
    AddPlayControls(screen, gameplay);
    AddCaptureControls(screen, gameplay);
    screen.reviewObj = &AddReviewControls(screen);
    AddFlash(screen);
    return screen;
}
