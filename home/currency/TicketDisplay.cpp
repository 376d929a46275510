/*
 * Supplies the ticket count kept in GamePref as the counter's balance.
 */
#include "home/currency/TicketDisplay.h"

#include "shell/GamePref.h"

int TicketDisplay::Balance() const { return GamePref::Ins().TicketCount; }
