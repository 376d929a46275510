/*
 * Builds the profile popup: the chosen avatar in large, a field for the name and a grid of avatars
 * to pick from. Build hands the popup its avatar config before anything else is filled in, because
 * the grid takes its number of cells from there. The helpers then hang their parts on the frame's
 * box and leave pointers to them in PopupProfile, which receives the end of a name edit and the
 * close click, while a tap on a cell goes to that cell's Avatar.
 */
#include "scenes/popups/ProfileTemplate.h"

#include "home/features/profile/Avatar.h"
#include "platform/textinput.h"
#include "scenes/home/AvatarArt.h"
#include "scenes/kit.h"

using namespace HomeFeatures::Profile;

namespace {

constexpr float LargeAvatarSize = 300;
constexpr float CellSize = 168;
// Leaves 20 between cells, and makes the four columns 752 wide.
constexpr float CellStep = 188;
constexpr int Columns = 4;
// From the box's top, the middle of its two rows: low enough that the chosen cell's tick stays clear of the name.
constexpr float GridY = -840;
// The lower row ends 1018 below the top (840 + 94 + 84), which leaves 82 under it.
constexpr float BoxHeight = 1100;

void AddLargeAvatar(RectTransform& box, PopupProfile& popup) {
    // Three discs, one on another: the white one leaves 8 of gold showing, and the picture, inset
    // by 14, comes out at exactly LargeAvatarSize.
    Image& ring = Kit::AddImage(box, Arts::Circle, Kit::At({0, -290}, LargeAvatarSize + 28, Anchor::Top), Style::Gold);
    Kit::AddImage(ring, Arts::Circle, Kit::Stretch(8), Style::White);
    popup.selectedAvatarImage = &Kit::AddImage(ring, Arts::Circle, Kit::Stretch(14));
}

// The name on an inset well; what the keyboard gives is shown as typed, never read as markup.
void AddNameField(RectTransform& box, PopupProfile& popup) {
    Image& well = Kit::AddImage(box, Arts::PanelInset, Kit::At({0, -560}, {700, 120}, Anchor::Top));
    well.Object().SetName("NameField");
    // The well has to catch taps itself, as the input field sits on its object.
    well.SetRaycastTarget(true);
    auto& field = well.Object().AddComponent<InputField>();
    Label& text = Kit::AddText(well, "", Kit::Stretch(40, 14, 40, 10), Style::FontSize::Button);
    field.SetTextLabel(&text);
    field.SetPlaceholder(
        &Kit::AddText(well, "Your name", Kit::Stretch(40, 14, 40, 10), Style::FontSize::Button, Style::SoftInk));
    // The typed text is dropped here, since OnEndEditName takes no argument; the popup has the
    // field to read it from.
    field.OnEndEdit().Bind([&popup](const std::string&) { popup.OnEndEditName(); });
    popup.nameInputField = &field;
}

void AddGrid(RectTransform& box, PopupProfile& popup) {
    // Reads through avatarConfig, so Build must have set it by now.
    const int count = static_cast<int>(popup.avatarConfig->AvatarSprites.size());
    // Tall enough for two rows, which is eight avatars. A ninth would be placed below this rect.
    RectTransform& grid =
        Kit::AddRect(box, "Avatars", Kit::At({0, GridY}, {CellStep * Columns, CellStep * 2}, Anchor::Top));
    for (int i = 0; i < count; ++i) {
        const int column = i % Columns;
        const int row = i / Columns;
        // Columns stand at -282, -94, 94 and 282, and the rows at 94 and -94, so the grid is
        // centred on its rect.
        const Vector2 position{(static_cast<float>(column) - (Columns - 1) / 2.0f) * CellStep,
                               -static_cast<float>(row) * CellStep + CellStep / 2};
        Button& cell =
            Kit::AddButton(grid, "Avatar" + std::to_string(i), Arts::ButtonCream, Kit::At(position, CellSize));
        auto& avatar = cell.Object().AddComponent<Avatar>();
        avatar._transform = &cell.GetRectTransform();
        avatar.image = &Kit::AddImage(cell, Arts::Circle, Kit::At({0, 6}, CellSize - 34));
        cell.OnClick().Bind({&avatar, &Avatar::OnClick});
        // Cells are pushed in index order, so avatars[i] is the cell for sprite i.
        popup.avatars.push_back(&avatar);
    }
    // A gold ring round the chosen thumbnail, which the popup puts first in its cell, under the picture.
    RectTransform& frame = Kit::AddRect(grid, "Selected", Kit::At({}, CellSize));
    // Raised by 6 like the thumbnail and 14 wider, so a rim of 7 shows all round it.
    Kit::AddImage(frame, Arts::Circle, Kit::At({0, 6}, CellSize - 20), Style::Gold);
    Kit::AddImage(frame, Arts::Check, Kit::At({6, 6}, 56, Anchor::TopRight));
    popup.selectTransform = &frame;
}

PopupProfile& Build(Transform* parent) {
    const PopupFrame frame = Kit::AddPopupFrame(
        parent, {.Name = "PopupProfile", .Title = "Profile", .Size = {Style::PopupWidth, BoxHeight}});
    auto& popup = frame.AddPopup<PopupProfile>();
    popup.avatarConfig = AvatarArt();
    frame.AddCloseButton().OnClick().Bind({&popup, &PopupProfile::OnClickClose});
    AddLargeAvatar(frame.Box, popup);
    AddNameField(frame.Box, popup);
    AddGrid(frame.Box, popup);
    return popup;
}

}  // namespace

Prefab<PopupProfile> ProfileTemplate() { return {"PopupProfile", Build}; }
