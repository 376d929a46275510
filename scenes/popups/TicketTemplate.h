/*
 * Declares the function that gives the free ticket popup's prefab.
 */
#pragma once

#include "home/popups/PopupTicket.h"

Prefab<PopupTicket> TicketTemplate();
