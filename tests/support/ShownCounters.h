#pragma once

#include <string>

#include "home/currency/CoinDisplay.h"
#include "home/currency/TicketDisplay.h"

// What the counter of that kind reads on a screen or a popup.
template <class Counter>
std::string ShownOn(const Component& screen) {
    return screen.Object().GetComponentInChildren<Counter>()->Display().Amount().amountText->Text();
}
