/*
 * Changes a graphic's opacity by writing its colour back with a new alpha.
 */
#include "core/utils/GraphicExtensions.h"

#include "platform/ui.h"

void GraphicExtensions::SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.GetColor().WithAlpha(Mathf::Clamp01(alpha)));
}
