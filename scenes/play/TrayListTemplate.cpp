/*
 * Builds a sticker list for the tray as a tree of scene objects and stores pointers to its parts
 * in the StickerScrollView. The tab is a direct child of the list, while the skin images and the
 * scrolling row sit in a drawer that one canvas group shows or hides. Child order sets what covers
 * what: the tab comes first and so lies behind the drawer, and the row comes last, in front of the
 * skin. The builder runs each time the prefab is instantiated.
 */
#include "scenes/play/TrayListTemplate.h"

#include "play/tray/StickerScrollView.h"
#include "scenes/kit.h"
#include "scenes/play/TrayOptionTemplate.h"

namespace {

struct SkinStyle {
    const char* Name;
    Color TextColor;
};

// The list's skins are pushed in this order, so an index into them is an index into this table.
constexpr SkinStyle Skins[] = {{"peach", Style::Ink},
                               {"mint", Color::Hex(0x35603C)},
                               {"sky", Color::Hex(0x2F5873)},
                               {"rose", Color::Hex(0x80384C)},
                               {"gold", Color::Hex(0x7A5200)}};

constexpr float TopHeight = 48.0f;
constexpr float RimHeight = 34.0f;
// The list overshoots upwards as it comes and goes, so the body carries on below the screen.
constexpr float BottomHeight = 200.0f;
// The piece below the body starts this far above the drawer's bottom edge. It spans from 2 down to
// -198, so no gap opens between the two.
constexpr float SeamOverlap = 2.0f;
constexpr Vector2 HandleSize{180.0f, 20.0f};
constexpr float HandleY = 18.0f;
constexpr float ItemsBottom = 20.0f;
constexpr float RowPadding = 10.0f;
constexpr Vector2 CountSize{176.0f, 60.0f};
constexpr float TickSize = 64.0f;
constexpr Vector2 TabFace{0.0f, -52.0f};  // from the tab's top

// File names are put together from the style and the part: "mint" and "_top.svg" give
// ui/tray/mint_top.svg. The values are returned by position, so their order has to follow the
// fields of Skin.
StickerScrollView::Skin LoadSkin(const SkinStyle& style) {
    const auto load = [&](const char* part) { return Sprite::Load(std::string("ui/tray/") + style.Name + part); };
    return {load("_body.svg"), load("_top.svg"), load("_tab.svg"), load("_handle.svg"), style.TextColor};
}

// White leaves the colours of a sprite as they are. No sprite is set here; the list holds both the
// images and the skins. As a raycast target the part takes presses on its own area.
Image& AddSkinPart(Component& parent, std::string name, const Placement& placement) {
    Image& part = Kit::AddColor(parent, std::move(name), Style::White, placement);
    part.SetRaycastTarget(true);
    return part;
}

void AddTab(StickerScrollView& list) {
    // With its pivot at the bottom and its anchor at the list's top left, the tab stands on the
    // top edge and grows upwards from it. Its size starts at zero.
    Image& tab = AddSkinPart(list, "Tab", Kit::At({}, 0.0f, Anchor::TopLeft).WithPivot(Anchor::Bottom));
    list.progressImage = &tab;
    list.progressTransform = &tab.GetRectTransform();
    list.progressText = &Kit::AddText(tab, "", Kit::At(TabFace, CountSize, Anchor::Top));
    list.progressText->SetWrap(false);
    list.progressTextTransform = &list.progressText->GetRectTransform();
    // The tick shares its spot with the count, so the two are meant to be seen one at a time.
    list.tickTransform = &Kit::AddImage(tab, Arts::Check, Kit::At(TabFace, TickSize, Anchor::Top)).GetRectTransform();
}

// A waiting list shows only its tab: its drawer and its row come and go together.
CanvasGroup& AddDrawer(StickerScrollView& list) {
    CanvasGroup& drawer = Kit::AddGroup(list, "Drawer", Kit::Stretch());
    list.canvasGroupItems = &drawer;
    list.ShowCanvas(false);
    list.bottomImage =
        &AddSkinPart(drawer, "Bottom", Kit::Row(SeamOverlap, BottomHeight, Anchor::Bottom).WithPivot(Anchor::Top));
    list.bodyImage = &AddSkinPart(drawer, "Body", Kit::Stretch());
    list.topImage = &AddSkinPart(drawer, "Top", Kit::Row(0.0f, TopHeight, Anchor::Top).WithPivot(Anchor::Top));
    // Tiling repeats the edge pattern across the width instead of stretching it.
    list.topImage->SetType(ImageType::Tiled);
    list.topTransform = &list.topImage->GetRectTransform();
    list.handleImage = &AddSkinPart(drawer, "Handle", Kit::At({0.0f, HandleY}, HandleSize, Anchor::Bottom));
    return drawer;
}

void AddRow(StickerScrollView& list, CanvasGroup& drawer) {
    // No mask: the screen's edges clip the row, and a lifted sticker has to leave the viewport.
    RectTransform& viewport = Kit::AddRect(drawer, "Viewport", Kit::Stretch(0.0f, ItemsBottom, 0.0f, RimHeight));

    // The width starts at zero and comes from the fitter below: options with preferred widths of
    // 1580 in total, plus the padding of 10 at both ends, make a row of 1600.
    RectTransform& row = Kit::AddRect(viewport, "Content", Kit::At({}, {0.0f, TrayOptionHeight}));
    list.horizontalLayoutGroup = &row.Object().AddComponent<HorizontalLayoutGroup>();
    list.horizontalLayoutGroup->SetChildAlignment(Alignment::MiddleLeft);
    list.horizontalLayoutGroup->SetPadding({.Left = RowPadding, .Right = RowPadding});
    list.contentSizeFitter = &row.Object().AddComponent<ContentSizeFitter>();
    list.contentSizeFitter->SetHorizontalFit(FitMode::PreferredSize);
    // A child of the viewport and not of the row, so it stays in the middle while the row scrolls.
    list.viewportCenter = &Kit::AddRect(viewport, "ViewportCenter", Kit::At({}, 0.0f));

    auto& scroll = list.Object().AddComponent<ScrollRect>();
    scroll.content = &row;
    scroll.viewport = &viewport;
    scroll.vertical = false;
}

}  // namespace

Prefab<StickerScrollView> TrayListTemplate() {
    return {"StickerScrollView", [option = TrayOptionTemplate()](Transform* parent) -> StickerScrollView& {
                auto& list = Kit::AddRect(parent, "StickerScrollView").Object().AddComponent<StickerScrollView>();
                list.stickerOptionTemplate = option;
                for (const SkinStyle& style : Skins) list.skins.push_back(LoadSkin(style));
                AddTab(list);
                // AddDrawer runs first because its group is the row's parent. The row is then
                // added after the skin images and lies in front of them.
                AddRow(list, AddDrawer(list));
                return list;
            }};
}
