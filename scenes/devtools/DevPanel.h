#pragma once

#include <string>

#include "platform/ui.h"

// The plain look of the developer tools' panels: rows of text, buttons and controls stacked by a vertical layout.
namespace DevPanel {

inline constexpr Color Green{0.2f, 0.7f, 0.3f};
inline constexpr Color Grey{0.3f, 0.3f, 0.3f};
inline constexpr Color PanelColor{0, 0, 0, 0.8f};
inline constexpr float Spacing = 10;
inline constexpr float CaptionSize = 18;
inline constexpr float ControlSize = 40;

// White text on the given object itself.
Label& ShowText(Component& owner, const std::string& text, float fontSize, Color color = {1, 1, 1, 1});
// A caption on the face, and the face made a button.
Button& MakeButton(Image& face, const std::string& caption, float fontSize);
// A row of the panel's layout, of a fixed height.
RectTransform& AddRow(Component& panel, std::string name, float height);
HorizontalLayoutGroup& AddControlRow(Component& panel, std::string name, float height, bool sharesWidth);
Label& CreateText(Component& panel, const std::string& text, float fontSize, Color color);
Button& CreateButton(Component& panel, const std::string& label, Color color = Green);
// Stacks the panel's rows from its middle, inside a padding.
void StackRows(Component& panel, float padding);

}  // namespace DevPanel
