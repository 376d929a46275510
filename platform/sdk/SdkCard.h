#pragma once

#include <string>

#include "platform/engine.h"

class Button;
class Image;
class Label;

// What the SDK stand-ins draw with: their own overlay canvas above everything the game draws, a picture of
// content/sdk/, lines of text and plain buttons. Private to the platform.
namespace SdkCard {

inline constexpr Color Background = Color::Hex(0x27304A);
inline constexpr Color Accent = Color::Hex(0xFFD24A);
inline constexpr Color Muted = Color::Hex(0xB4BEDC);

// A root that outlives scene loads, drawn above everything.
SceneObject& OpenCanvas(const std::string& name);
// The same, with `T` added to it.
template <class T, class... Args>
T& Open(const std::string& name, Args&&... args) {
    const BuildScope scope;
    return OpenCanvas(name).template AddComponent<T>(std::forward<Args>(args)...);
}

RectTransform& AddRect(Transform& parent, std::string name, Vector2 position, Vector2 size);
Image& AddFill(Transform& parent, std::string name, Color color);
Image& AddPanel(Transform& parent, Vector2 position, Vector2 size, Color color);
Image& AddPicture(Transform& parent, std::string name, const std::string& file, Vector2 position);
Label& AddLine(Transform& parent, const std::string& text, Vector2 position, float fontSize, Color color);
Button& AddButton(Transform& parent, std::string name, const std::string& text, Vector2 position, Color face);

}  // namespace SdkCard
