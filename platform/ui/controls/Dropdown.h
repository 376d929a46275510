#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls/ControlEvent.h"
#include "platform/ui/controls/Selectable.h"

class Label;

// One choice out of several. A click opens the list, which the dropdown builds itself in its caption's style: one
// button per option, named "Option " + its text.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    // Set by the scene builder.
    Color listColor{1, 1, 1, 1};
    Color selectedColor{0.85f, 0.85f, 0.85f, 1};

    // The label that shows the chosen option.
    void SetCaptionLabel(Label* label);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);

    // The index of the chosen option.
    int Value() const { return value; }
    // Clamps to the options, and raises OnValueChanged when the value changes.
    void SetValue(int index);
    ControlEvent<int>& OnValueChanged() { return onValueChanged; }

    bool IsOpen() const { return static_cast<bool>(list); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    void RefreshCaption();
    void AddBackdrop();
    void AddRow(int index, float y);

    Ref<Label> captionLabel;
    std::vector<std::string> options;
    int value = 0;
    Ref<SceneObject> list;
    ControlEvent<int> onValueChanged;
};
