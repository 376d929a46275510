#include "platform/sdk/SdkCard.h"

#include <limits>

#include "platform/ui.h"

namespace {

constexpr Vector2 TopRight{1, 1};
constexpr float LineWidth = 900;
constexpr Vector2 ButtonSize{360, 130};

}  // namespace

namespace SdkCard {

SceneObject& OpenCanvas(const std::string& name) {
    SceneObject& root = SceneObject::CreateUI(name);
    // A scene load does not remove the card, so its owner has to destroy it, as
    // TestReviewCard::Close does.
    DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayer(SortingLayer::Top);
    canvas.SetSortingOrder(std::numeric_limits<int>::max());
    return root;
}

RectTransform& AddRect(Transform& parent, std::string name, Vector2 position, Vector2 size) {
    SceneObject& child = SceneObject::CreateUI(std::move(name), &parent);
    RectTransform& rect = child.GetRectTransform();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Image& AddFill(Transform& parent, std::string name, Color color) {
    auto& image = AddRect(parent, std::move(name), {}, {}).Object().AddComponent<Image>();
    // Anchors at the parent's corners (0, 0) and (1, 1), with a size delta of zero, stretch the
    // image over the whole parent.
    image.GetRectTransform().SetAnchors({}, TopRight);
    image.SetColor(color);
    return image;
}

Image& AddPanel(Transform& parent, Vector2 position, Vector2 size, Color color) {
    auto& image = AddRect(parent, "Panel", position, size).Object().AddComponent<Image>();
    image.SetColor(color);
    return image;
}

Image& AddPicture(Transform& parent, std::string name, const std::string& file, Vector2 position) {
    auto& image = AddRect(parent, std::move(name), position, {}).Object().AddComponent<Image>();
    image.SetSprite(Sprite::Load("sdk/" + file));
    // Takes the size from the sprite, so it comes after SetSprite; AddRect left the picture with a
    // size of zero.
    image.SetNativeSize();
    return image;
}

Label& AddLine(Transform& parent, const std::string& text, Vector2 position, float fontSize, Color color) {
    // The box is 2.6 font sizes high: a line of size 64 gets 900 by 166.4.
    auto& label = AddRect(parent, "Text", position, {LineWidth, fontSize * 2.6f}).Object().AddComponent<Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetBold(true);
    label.SetColor(color);
    return label;
}

Button& AddButton(Transform& parent, std::string name, const std::string& text, Vector2 position, Color face) {
    Image& image = AddPanel(parent, position, ButtonSize, face);
    image.Object().SetName(std::move(name));
    // AddLine's box is 900 wide and would stick out of the button, so it is cut to the face's 360
    // by 130.
    AddLine(image.GetTransform(), text, {}, 48, Background).GetRectTransform().SetSizeDelta(ButtonSize);
    return image.Object().AddComponent<Button>();
}

}  // namespace SdkCard
