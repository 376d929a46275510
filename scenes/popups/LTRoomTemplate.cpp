/*
 * Builds the popup for a single room: its picture with a review button, and below it the choices
 * to replay, upgrade or continue. The three choices overlap, and the popup gets a pointer to each
 * object to show the one that applies. Continue also carries a progress bar and comes in two
 * looks, for which the popup receives the images and the sprites to put on them.
 */
#include "scenes/popups/LTRoomTemplate.h"

#include "play/screen/Progress.h"
#include "scenes/kit.h"

namespace {

constexpr Art Magnifier{"map/magnifier"};
constexpr Art PremiumFill{"map/bar_fill_premium", 22, 0, 22, 0};
constexpr Vector2 PictureFrame{660, 720};
constexpr float PictureY = 80;
constexpr float ChoiceY = 150;
constexpr Vector2 ContinueSize{600, 210};
constexpr float ContinueBarScale = 1.5f;

void AddPicture(const PopupFrame& frame, PopupLTRoom& popup) {
    Image& photo = Kit::AddImage(frame.Box, Arts::PhotoFrame, Kit::At({0, PictureY}, PictureFrame));
    // The frame is 60 larger than the thumbnail both ways, which leaves 30 at the sides. Moving
    // the picture up by 6 makes the rim 24 at the top and 36 at the bottom.
    popup.thumbnailImage = &Kit::AddColor(photo, "Thumbnail", Style::White, Kit::At({0, 6}, {600, 660}));
    Button& review = Kit::AddIconButton(photo, "ButtonReview", Magnifier, Kit::At({-20, 20}, 136, Anchor::BottomRight));
    review.OnClick().Bind({&popup, &PopupLTRoom::OnClickReview});
}

void AddContinue(const PopupFrame& frame, PopupLTRoom& popup) {
    Button& button = Kit::AddButton(frame.Box, "ButtonContinue", Arts::ButtonGreen,
                                    Kit::At({0, ChoiceY}, ContinueSize, Anchor::Bottom));
    // Continue and Replay call the same handler, so the popup itself has to tell a started room
    // from a finished one.
    button.OnClick().Bind({&popup, &PopupLTRoom::OnClickReplay});
    popup.continueObj = &button.Object();
    popup.continueImage = button.Object().GetComponent<Image>();
    // Here and in fillSprites the usual look comes first and the premium one second. Keep the
    // order the same in both, so that one choice fits the button and its bar.
    popup.continueSprites = {Kit::SpriteOf(Arts::ButtonGreen), Kit::SpriteOf(Arts::ButtonOrange)};

    Kit::AddOutlinedText(button, "Continue", Kit::Row(-62, 80, Anchor::Top, 40));
    popup.progress = &Kit::AddRoomProgress(button, {0, 70}, Anchor::Bottom);
    popup.progress->GetTransform().SetLocalScale(Vector3::Uniform(ContinueBarScale));
    // The fill is looked up through the progress component, so this has to come after
    // AddRoomProgress has created it.
    popup.fillImage = popup.progress->progressTransform->Object().GetComponent<Image>();
    popup.fillSprites = {Kit::SpriteOf(Arts::BarFill), Kit::SpriteOf(PremiumFill)};
    popup.crownObj = &Kit::AddImage(button, Arts::Crown, Kit::At({40, -20}, 110, Anchor::TopLeft)).Object();
    popup.crownObj->GetTransform().SetLocalEulerAngles({0, 0, 18});
}

void AddChoices(const PopupFrame& frame, PopupLTRoom& popup) {
    // Replay and Upgrade share this place, centred 170 above the bottom edge. Continue is centred
    // at 150 and 210 tall, so it reaches from 45 to 255 and overlaps them.
    const Placement place = Kit::At({0, ChoiceY + 20}, Style::WideButtonSize, Anchor::Bottom);
    Button& replay = Kit::AddIconTextButton(frame.Box, "ButtonReplay", Arts::Restart, "Replay", place);
    replay.OnClick().Bind({&popup, &PopupLTRoom::OnClickReplay});
    popup.replayObj = &replay.Object();

    Button& upgrade =
        Kit::AddIconTextButton(frame.Box, "ButtonUpgrade", Arts::Crown, "Upgrade", place, Arts::ButtonOrange);
    upgrade.OnClick().Bind({&popup, &PopupLTRoom::OnClickUpgrade});
    popup.upgradeObj = &upgrade.Object();
    AddContinue(frame, popup);
}

PopupLTRoom& Build(Transform* parent) {
    const PopupFrame frame = Kit::AddPopupFrame(parent, {.Name = "PopupLTRoom", .Title = "Room", .Size = {900, 1240}});
    auto& popup = frame.AddPopup<PopupLTRoom>();
    // The frame's title doubles as the room's name, so "Room" is just the text it starts with.
    popup.roomNameText = frame.Title;
    AddPicture(frame, popup);
    AddChoices(frame, popup);
    frame.AddCloseButton().OnClick().Bind({&popup, &PopupLTRoom::OnClickClose});
    return popup;
}

}  // namespace

Prefab<PopupLTRoom> LTRoomTemplate() { return {"PopupLTRoom", Build}; }
