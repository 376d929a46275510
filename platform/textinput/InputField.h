#pragma once

#include <string>

#include "platform/ui/controls/ControlEvent.h"
#include "platform/ui/controls/Selectable.h"

class Graphic;
class Image;
class Label;

// One line of editable text. A click starts editing; Return, Escape (which restores the text), a press elsewhere or
// hiding the field ends it.
class InputField : public Selectable, public IPointerClickHandler {
public:
    // The label that shows the text; the field turns its wrapping and rich text off.
    void SetTextLabel(Label* label);
    // Drawn while the text is empty. A label is expected over the text label, aligned as it is.
    void SetPlaceholder(Graphic* graphic);

    const std::string& Text() const { return text; }
    // Raises OnValueChanged when the text changes.
    void SetText(const std::string& value);

    bool IsEditing() const { return editing; }
    void BeginEdit();
    void EndEdit();

    ControlEvent<const std::string&>& OnValueChanged() { return onValueChanged; }
    ControlEvent<const std::string&>& OnEndEdit() { return onEndEdit; }

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool WasPressedElsewhere() const;
    void ApplyKeyStroke();
    // Leaves the caret after the replacement.
    void Replace(size_t from, size_t to, const std::string& replacement);
    void MoveCaret(size_t to);
    void RefreshLabel();
    void RefreshCaret();
    // From the text label's alignment point; `alignmentShare` is the label's horizontal alignment, 0 at the left.
    float CaretX(float alignmentShare) const;

    Ref<Label> textLabel;
    Ref<Graphic> placeholder;
    Ref<Image> caretImage;
    std::string text;
    std::string textBeforeEdit;
    size_t caret = 0;      // a byte offset into the text
    size_t shownFrom = 0;  // where the shown part of a text too long for the field starts
    float shownWidth = 0;
    double blinkStart = 0;
    bool editing = false;
    ControlEvent<const std::string&> onValueChanged;
    ControlEvent<const std::string&> onEndEdit;
};
