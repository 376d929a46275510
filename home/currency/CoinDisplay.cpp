/*
 * Supplies the coin count kept in GamePref as the counter's balance.
 */
#include "home/currency/CoinDisplay.h"

#include "shell/GamePref.h"

int CoinDisplay::Balance() const { return GamePref::Ins().CoinCount; }
