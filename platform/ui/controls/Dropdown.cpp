/*
 * Keeps a chosen index into a set of options and builds the open list on demand, as a child canvas
 * holding a backdrop button and a button per option. The reference to that list doubles as the
 * open state: Show does nothing while it is set, and Hide destroys what it refers to. Picking a
 * row hides the list and goes through SetValue, which refreshes the caption before it raises the
 * event.
 */
#include "platform/ui/controls/Dropdown.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"

namespace {

constexpr int ListSortingOrder = 30000;
// Covers the screen from wherever the dropdown is.
constexpr float BackdropSize = 20000;
constexpr float RowTextInset = 12;

RectTransform& CreateStretched(const std::string& name, Transform& parent) {
    RectTransform& rect = SceneObject::CreateUI(name, &parent).GetRectTransform();
    // With the anchors on the parent's corners, the size delta is what the rectangle has beyond
    // its parent's size; zero makes them equal.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({});
    return rect;
}

Button& AddPlainButton(SceneObject& object, Color color) {
    object.AddComponent<Image>().SetColor(color);
    return object.AddComponent<Button>();
}

}  // namespace

void Dropdown::SetCaptionLabel(Label* label) {
    captionLabel = label;
    RefreshCaption();
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // Open rows show the old texts and carry old indices, so the list has to go before the options
    // change.
    Hide();
    options = std::move(texts);
    // Clamps the old choice to the new options and refreshes the caption even if the index stays.
    // With index 4 and three new options it becomes 2, and the event is raised.
    SetValue(value);
}

void Dropdown::SetValue(int index) {
    const int previous = value;
    // The order matters for an empty list: the upper bound is then -1, and the outer max brings
    // the value back to 0. The cast comes before the subtraction, which would wrap around on an
    // unsigned zero.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    RefreshCaption();
    if (value != previous) onValueChanged.Invoke(value);
}

void Dropdown::Show() {
    if (list || options.empty()) return;
    list = &CreateStretched("Dropdown List", GetTransform()).Object();
    auto& canvas = list->AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(SortingLayer::Top);
    canvas.SetSortingOrder(ListSortingOrder);
    // Added before the rows, so it lies behind them.
    AddBackdrop();

    // Rows are as large as the dropdown, and hang below it unless there is more room above.
    const int count = static_cast<int>(options.size());
    const Rect onScreen = RectTransformUtility::ScreenRect(GetRectTransform());
    // Opens upwards only if the rows do not fit below and the dropdown is in the lower half. Five
    // rows of 100 pixels need 500, so at a bottom edge of 300 on a screen 2000 high it opens up.
    const bool opensUp =
        onScreen.y < onScreen.height * static_cast<float>(count) && onScreen.Center().y < Screen::Size().y / 2;
    for (int index = 0; index < count; ++index) {
        // Keeps the first option on top either way: three rows sit at 3, 2, 1 heights when opening
        // up, and at -1, -2, -3 when hanging down. The step is in canvas units, unlike the pixels
        // above.
        AddRow(index, static_cast<float>(opensUp ? count - index : -1 - index) * GetRectTransform().Size().y);
    }
}

void Dropdown::Hide() {
    if (list) Destroy(*list);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::RefreshCaption() {
    // An empty list still has value 0, which would index past its end.
    if (captionLabel) captionLabel->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::AddBackdrop() {
    RectTransform& backdrop = CreateStretched("Backdrop", list->GetTransform());
    backdrop.SetSizeDelta(Vector2::Uniform(BackdropSize));
    AddPlainButton(backdrop.Object(), Color::Clear()).OnClick().Bind({this, &Dropdown::Hide});
}

void Dropdown::AddRow(int index, float y) {
    RectTransform& row = CreateStretched("Option " + options[index], list->GetTransform());
    row.SetAnchoredPosition({0, y});
    AddPlainButton(row.Object(), index == value ? selectedColor : listColor).OnClick().Bind([this, index] {
        Hide();
        SetValue(index);
    });

    RectTransform& textRect = CreateStretched("Text", row);
    // Makes the text 24 units narrower than its row.
    textRect.SetSizeDelta({-2 * RowTextInset, 0});
    auto& label = textRect.Object().AddComponent<Label>();
    label.SetText(options[index]);
    label.SetShrinkToFit(true);
    label.SetColor(captionLabel ? captionLabel->GetColor() : Color::Black());
    if (!captionLabel) return;
    label.SetFontSize(captionLabel->FontSize());
    label.SetBold(captionLabel->IsBold());
    label.SetAlignment(captionLabel->GetAlignment());
}
