/*
 * Builds a sticker's scene object, with its body, picture and collider on the root and the outline
 * on a child, and fills the component's pointers to them before handing it back; the exported
 * prefab wraps that builder.
 */
#include "scenes/home/LTStickerOptionTemplate.h"

#include "home/map/LTStickerOption.h"
#include "scenes/AddChild.h"
#include "scenes/kit/Style.h"

namespace {

// Paper on the wind: it sinks instead of dropping like a stone.
constexpr float GravityScale = 0.2f;

SpriteRenderer& AddDrawer(SceneObject& object, int sortingOrder) {
    auto& drawer = object.AddComponent<SpriteRenderer>();
    drawer.SetSortingLayer(SortingLayer::UI);
    drawer.SetSortingOrder(sortingOrder);
    return drawer;
}

LTStickerOption& BuildLTStickerOption(Transform* parent) {
    auto& option = SceneObject::Create("LTStickerOption", parent).AddComponent<LTStickerOption>();
    SceneObject& object = option.Object();
    option._transform = &option.GetTransform();
    option.rb = &object.AddComponent<Rigidbody2D>();
    option.rb->SetGravityScale(GravityScale);
    // The outline takes the layer's order just below the picture's, so it shows where it reaches
    // past the picture and is covered elsewhere.
    option.spriteRenderer = &AddDrawer(object, Style::SortingOrder::MapStickerOption + 1);
    option.outlineRenderer =
        &AddDrawer(SceneObject::Create("Outline", &option.GetTransform()), Style::SortingOrder::MapStickerOption);
    option.polygonCollider = &object.AddComponent<PolygonCollider2D>();
    return option;
}

}  // namespace

Prefab<LTStickerOption> LTStickerOptionTemplate() { return {"LTStickerOption", BuildLTStickerOption}; }
