#pragma once

#include <string>

#include "platform/ui.h"
#include "scenes/kit/Art.h"
#include "scenes/kit/Placement.h"
#include "scenes/kit/Style.h"

// Every button pulses, clicks and vibrates when pressed. Bind its action with `button.OnClick().Bind({&x,
// &X::OnClickY})`. Its caption is `button.Object().GetComponentInChildren<Label>()`.
namespace Kit {

// A face with nothing on it yet.
Button& AddButton(Component& parent, std::string name, const Art& face, const Placement& placement);
Button& AddTextButton(Component& parent, std::string name, const std::string& text, const Placement& placement,
                      const Art& face = Arts::ButtonGreen);
Button& AddIconButton(Component& parent, std::string name, const Art& icon, const Placement& placement,
                      const Art& face = Arts::ButtonCream);
// An icon on the left and a caption in the rest.
Button& AddIconTextButton(Component& parent, std::string name, const Art& icon, const std::string& text,
                          const Placement& placement, const Art& face = Arts::ButtonGreen);
// Text alone, for the choice that turns an offer down.
Button& AddLinkButton(Component& parent, std::string name, const std::string& text, const Placement& placement);

// Pieces for a button of one's own.
Image& AddLeadingIcon(Button& button, const Art& icon);
Label& AddCaptionAfterIcon(Button& button, const std::string& text);
// A red dot with a short text, on its parent's top right corner; the dot is the label's parent.
Label& AddBadge(Component& parent, const std::string& text);

}  // namespace Kit
