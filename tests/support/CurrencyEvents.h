#pragma once

#include "core/EventManager.h"

// Counts the currency events that the bus raises from its creation on. It stays where it was made.
struct CurrencyEvents {
    int coins = 0;
    int tickets = 0;
    int hints = 0;

    CurrencyEvents() {
        EventManager::Ins().Register(EventId::ChangeCoinCount, [this](const std::any&) { ++coins; });
        EventManager::Ins().Register(EventId::ChangeTicketCount, [this](const std::any&) { ++tickets; });
        EventManager::Ins().Register(EventId::ChangeHintCount, [this](const std::any&) { ++hints; });
    }
    CurrencyEvents(const CurrencyEvents&) = delete;
    CurrencyEvents& operator=(const CurrencyEvents&) = delete;
};
