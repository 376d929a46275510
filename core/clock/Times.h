#pragma once

#include <optional>
#include <string>

#include "core/SingletonComponent.h"
#include "platform/datetime.h"

// The game's clock, in local time, and the day change that resets the daily features.
// It follows the device's clock, or a server's date fetched once, which changing the device's clock does not move.
class Times : public SingletonComponent<Times> {
public:
    // Raised after the daily resets.
    Event<> OnNewDay;

    // Set by the scene builder.
    bool isLocalTime = true;
    int timeout = 3;  // of the date request, in seconds
    std::string url;

    // The device's time until the server has answered.
    DateTime Now() const;
    // The game's clock where it runs, else the device's: what a date read back from a record is measured against.
    static DateTime ClockInUse();
    bool IsFetched() const { return isFetched; }
    void SetIsLocalTime(bool isLocal) { isLocalTime = isLocal; }

    // Establishes the clock: at once on local time, where the handle is empty, else when the request has ended.
    RoutineHandle FetchTime();
    // Runs one day change when the date has passed the last one, by however many days.
    void CheckNewDay();

private:
    void Update() override { CheckNewDay(); }
    Routine FetchTimeRoutine();
    void Establish();
    void SetLastDate(DateTime date);

    std::optional<DateTime> startupTime;  // on the fetched clock
    bool isFetched = false;
    DateTime lastDate;
};
