/*
 * Writes the typed number over the hint count and does not add to it. Text that does not parse is
 * ignored silently, a negative number with a warning; zero is accepted.
 */
#include "devtools/cheat/actions/CheatHint.h"

#include "core/utils/PrimitiveExtensions.h"
#include "platform/log.h"
#include "platform/textinput.h"
#include "shell/GamePref.h"

void CheatHint::Init() { inputField->SetText(DefaultText); }

void CheatHint::Execute() {
    const auto count = PrimitiveExtensions::TryParseInt(inputField->Text());
    if (!count) return;
    if (*count < 0) {
        Log::Warning("The hint cheat takes no negative count: " + inputField->Text());
        return;
    }
    // Set directly: a cheat raises no event and reports nothing.
    GamePref::Ins().HintCount = *count;
}
