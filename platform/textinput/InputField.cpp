#include "platform/textinput/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"

namespace {

constexpr float CaretWidth = 3;
constexpr float CaretGap = 4;  // between the caret and a placeholder's first letter
constexpr double BlinkPeriod = 1;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

size_t NextCharacter(const std::string& text, size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && IsContinuationByte(text[at])) ++at;
    return at;
}

size_t PreviousCharacter(const std::string& text, size_t at) {
    if (at > 0) --at;
    while (at > 0 && IsContinuationByte(text[at])) --at;
    return at;
}

float WidthIn(const Label& label, std::string_view text, size_t from, size_t to) {
    return Font::Width(text.substr(from, to - from), label.FontSize(), label.IsBold());
}

}  // namespace

void InputField::SetTextLabel(Label* label) {
    textLabel = label;
    if (!label) return;
    label->SetWrap(false);
    label->SetRichText(false);
    RefreshLabel();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder = graphic;
    RefreshLabel();
}

void InputField::SetText(const std::string& value) {
    if (text != value) Replace(0, text.size(), value);
}

void InputField::BeginEdit() {
    if (editing || !IsInteractable()) return;
    editing = true;
    textBeforeEdit = text;
    MoveCaret(text.size());
}

void InputField::EndEdit() {
    if (!editing) return;
    editing = false;
    RefreshLabel();
    RefreshCaret();
    // A copy, because a listener may set another text.
    onEndEdit.Invoke(std::string(text));
}

void InputField::OnPointerClick(const PointerEventData&) { BeginEdit(); }

void InputField::Update() {
    if (editing && (WasPressedElsewhere() || !IsInteractable())) EndEdit();
    if (editing) {
        std::string typed = Input::TypedText();
        std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
        Replace(caret, caret, typed);
        ApplyKeyStroke();
        RefreshCaret();
    }
    if (textLabel && textLabel->GetRectTransform().Size().x != shownWidth) RefreshLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (!IsDestroyed()) EndEdit();
}

bool InputField::WasPressedElsewhere() const {
    const RectTransform& rect = GetRectTransform();
    const auto isOutside = [&rect](Vector2 point) {
        return !RectTransformUtility::ContainsScreenPoint(rect, point, RectTransformUtility::CameraOf(rect));
    };
    if (Input::GetMouseButtonDown() && isOutside(Input::MousePosition())) return true;
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.Phase == TouchPhase::Began && isOutside(touch.Position);
    });
}

void InputField::ApplyKeyStroke() {
    switch (Input::KeyStroke()) {
        case KeyCode::Backspace: return Replace(PreviousCharacter(text, caret), caret, "");
        case KeyCode::Delete: return Replace(caret, NextCharacter(text, caret), "");
        case KeyCode::LeftArrow: return MoveCaret(PreviousCharacter(text, caret));
        case KeyCode::RightArrow: return MoveCaret(NextCharacter(text, caret));
        case KeyCode::Home: return MoveCaret(0);
        case KeyCode::End: return MoveCaret(text.size());
        case KeyCode::Escape: SetText(textBeforeEdit); return EndEdit();
        case KeyCode::Return: return EndEdit();
        default: return;
    }
}

void InputField::Replace(size_t from, size_t to, const std::string& replacement) {
    if (from == to && replacement.empty()) return;
    text.replace(from, to - from, replacement);
    shownFrom = std::min(shownFrom, from);
    MoveCaret(from + replacement.size());
    onValueChanged.Invoke(std::string(text));
}

void InputField::MoveCaret(size_t to) {
    caret = to;
    blinkStart = Time::UnscaledTime();
    RefreshLabel();
}

void InputField::RefreshLabel() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!textLabel) return;

    shownWidth = textLabel->GetRectTransform().Size().x;
    const auto fits = [this](size_t from, size_t to) { return WidthIn(*textLabel, text, from, to) <= shownWidth; };
    shownFrom = editing ? std::min(shownFrom, caret) : 0;
    while (shownFrom > 0 && fits(PreviousCharacter(text, shownFrom), text.size())) {
        shownFrom = PreviousCharacter(text, shownFrom);
    }
    while (editing && shownFrom < caret && !fits(shownFrom, caret)) shownFrom = NextCharacter(text, shownFrom);
    size_t shownTo = shownFrom;
    while (shownTo < text.size() && fits(shownFrom, NextCharacter(text, shownTo)))
        shownTo = NextCharacter(text, shownTo);
    textLabel->SetText(text.substr(shownFrom, shownTo - shownFrom));
}

void InputField::RefreshCaret() {
    if (!textLabel) return;
    if (!caretImage) {
        caretImage = &SceneObject::CreateUI("Caret", &textLabel->GetTransform()).AddComponent<Image>();
        caretImage->SetRaycastTarget(false);
    }
    caretImage->SetEnabled(editing && std::fmod(Time::UnscaledTime() - blinkStart, BlinkPeriod) < BlinkPeriod / 2);
    if (!editing) return;

    const Vector2 share = AlignmentShare(textLabel->GetAlignment());
    const Vector2 anchor{share.x, 1 - share.y};
    RectTransform& rect = caretImage->GetRectTransform();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, anchor.y});
    rect.SetSizeDelta({CaretWidth, Font::LineHeight(textLabel->FontSize())});
    rect.SetAnchoredPosition({CaretX(share.x), 0});
    caretImage->SetColor(textLabel->GetColor());
}

float InputField::CaretX(float alignmentShare) const {
    const auto* hint = dynamic_cast<const Label*>(placeholder.Get());
    // An empty field's caret stands just before the placeholder's words, not in their midst.
    if (text.empty() && hint) return -hint->PreferredWidth() * alignmentShare - CaretGap;
    return WidthIn(*textLabel, text, shownFrom, caret) - textLabel->PreferredWidth() * alignmentShare;
}
