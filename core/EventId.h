#pragma once

// The events of the bus. Listeners re-read the player record.
enum class EventId { ChangeCoinCount = 0, ChangeTicketCount = 1, ChangeHintCount = 2 };
