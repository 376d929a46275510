/*
 * Builds an option of the tray: a pressable square with a drag holder, in it a sticker holder, and
 * in that the outline and the sticker. The option also receives a prefab for its mark, so marks
 * can be created later instead of with the option.
 */
#include "scenes/play/TrayOptionTemplate.h"

#include "play/tray/StickerOption.h"
#include "play/tray/X.h"
#include "scenes/kit.h"

namespace {

constexpr float MarkSize = 170.0f;

X& BuildMark(Transform* parent) {
    RectTransform& rect = Kit::AddRect(parent, "X", Kit::At({}, MarkSize));
    Kit::ShowArt(rect, Arts::Cross);
    return rect.Object().AddComponent<X>();
}

StickerOption& BuildOption(Transform* parent, const Prefab<X>& mark) {
    // The nested parts start as points without a size at the middle of their parents, since the
    // sticker's picture is not known yet.
    const Placement point = Kit::At({}, 0.0f);
    SceneObject& object = Kit::AddRect(parent, "StickerOption", Kit::At({}, TrayOptionHeight)).Object();
    auto& option = object.AddComponent<StickerOption>();
    // The clear image draws nothing but gives the whole square a graphic that presses can hit.
    option.mainImage = &object.AddComponent<Image>();
    option.mainImage->SetColor(Style::Clear);
    option.dragHolder = &Kit::AddRect(option, "DragHolder", point);
    option.stickerHolder = &Kit::AddRect(*option.dragHolder, "StickerHolder", point);
    // Added before the sticker, so the outline lies behind it.
    option.outlineImage = &Kit::AddColor(*option.stickerHolder, "Outline", Style::White, point);
    option.outlineTransform = &option.outlineImage->GetRectTransform();
    option.stickerImage = &Kit::AddColor(*option.stickerHolder, "Sticker", Style::White, point);
    option.stickerTransform = &option.stickerImage->GetRectTransform();
    option.xTemplate = mark;
    option.hintColor = Style::Hint;
    return option;
}

}  // namespace

Prefab<StickerOption> TrayOptionTemplate() {
    return {"StickerOption", [mark = Prefab<X>("X", BuildMark)](Transform* parent) -> StickerOption& {
                return BuildOption(parent, mark);
            }};
}
