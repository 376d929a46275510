/*
 * Multiplies the typeface's measures by the requested size; the vertical ones come from the face
 * that is not bold, whatever the text's weight.
 */
#include "platform/render/Font.h"

#include "platform/render/backend/Typeface.h"

float Font::Width(std::string_view text, float size, bool bold) { return Typeface::Get(bold).Lay(text).Width * size; }

float Font::Ascent(float size) { return Typeface::Get(false).Ascent() * size; }

float Font::Descent(float size) { return Typeface::Get(false).Descent() * size; }

float Font::LineHeight(float size) { return Ascent(size) + Descent(size); }
