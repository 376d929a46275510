/*
 * Stacks shine, logo, name and ribbon around a point of zero size; the logo's foot lies 330 - 560
 * / 2 = 50 units above that point.
 */
#include "scenes/kit/GameTitle.h"

#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"

RectTransform& Kit::AddGameTitle(Component& parent, Vector2 anchor) {
    constexpr Vector2 EmblemPosition{0, 330};
    RectTransform& title = AddRect(parent, "Title", At({}, 0.0f, anchor));
    AddShine(title, At(EmblemPosition, 1040), Style::White);
    AddImage(title, Arts::Logo, At(EmblemPosition, 560));
    AddOutlinedText(title, "Talvoren:", At({0, -50}, {900, 170}), 136, Style::Gold);
    AddRibbon(title, "Sticker Quorle", At({0, -215}, {860, 170}));
    return title;
}
