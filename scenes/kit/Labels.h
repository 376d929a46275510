#pragma once

#include <string>

#include "platform/ui.h"
#include "scenes/kit/Placement.h"
#include "scenes/kit/Style.h"

// Labels are bold and centred, wrap, and shrink rather than overflow their placement.
namespace Kit {

// Plain text, for light surfaces.
Label& AddText(Component& parent, const std::string& text, const Placement& placement = {},
               float fontSize = Style::FontSize::Body, Color color = Style::Ink);
// Light text with a dark outline, for buttons, titles and anything over a picture.
Label& AddOutlinedText(Component& parent, const std::string& text, const Placement& placement = {},
                       float fontSize = Style::FontSize::Button, Color color = Style::White);
// A title on a ribbon; the ribbon is the label's parent.
Label& AddRibbon(Component& parent, const std::string& title, const Placement& placement);

}  // namespace Kit
