/*
 * Checks the game's clock, its day changes and the texts that dates are stored as. A run begins in
 * StartRunAt, which leaves the clock unestablished; FetchTime then settles it, at once from the
 * device or through a routine from a LoopbackServer, and the date is compared with the stored
 * LastDate. Restarts keep the store, so one start sees the date an earlier one left. The fixture
 * runs in the Tokyo zone, nine hours ahead of GMT and without daylight saving.
 */
#include <gmock/gmock.h>

#include "core/clock/DateTimeExtensions.h"
#include "core/clock/SerializableTime.h"
#include "core/clock/Times.h"
#include "shell/GamePref.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const DateTime Monday(2025, 3, 3, 9, 7);

class TimesTest : public testing::Test {
protected:
    // Quits and begins a run whose clock is not established yet.
    Times& StartRunAt(DateTime deviceTime) {
        // Quitting first lets the previous run save, so its records reach this one.
        world.Quit();
        world.Restart();
        world.Logs().Clear();
        world.SetDeviceClock(deviceTime);
        SpawnClockManagers();
        newDays = 0;
        Times::Ins()->OnNewDay.Add([this] { ++newDays; });
        return *Times::Ins();
    }

    void FetchFromServer(const LoopbackServer::Reply& reply) {
        LoopbackServer server;
        server.SetReply("/", reply);
        Times& times = *Times::Ins();
        times.SetIsLocalTime(false);
        times.url = server.Url();
        if (reply.NeverComes) times.timeout = 1;
        const RoutineHandle fetch = times.FetchTime();
        EXPECT_FALSE(times.IsFetched());
        // The time limit runs on the real clock, which frames of no length leave alone.
        while (fetch.IsRunning()) world.StepBy(0);
    }

    // Declared before the world, so the zone is set when the world is built and stays until it is
    // gone.
    const ScopedTimeZone zone{"Asia/Tokyo"};
    TestWorld world;
    int newDays = 0;
};

}  // namespace

TEST_F(TimesTest, ADayChangesOnceWhenAStartFindsALaterDateAndNeverBackwards) {
    struct Start {
        int day;
        int newDays;
        int retention;
        const char* lastDate;
    };
    // The date moves forward only, and a jump counts once: from 3 March to day 2 is one change and
    // a retention of 1, though two dates have passed. The step back to day 1 leaves the stored 5
    // March alone, so day 2 is no change the second time.
    const Start starts[] = {
        {0, 0, 0, "03/03/2025 00:00:00"}, {0, 0, 0, "03/03/2025 00:00:00"}, {2, 1, 1, "03/05/2025 00:00:00"},
        {1, 0, 1, "03/05/2025 00:00:00"}, {2, 0, 1, "03/05/2025 00:00:00"}, {3, 1, 2, "03/06/2025 00:00:00"},
    };
    for (const Start& start : starts) {
        Times& times = StartRunAt(Monday.AddDays(start.day));
        world.Step(2);
        EXPECT_EQ(newDays, 0) << "before the clock is established";
        // On the device's clock there is nothing to wait for, so no routine is started.
        EXPECT_FALSE(times.FetchTime());
        EXPECT_EQ(newDays, start.newDays);
        world.Step(2);
        EXPECT_EQ(world.Logs().Count("New day triggered!"), start.newDays);
        EXPECT_EQ(GamePref::Ins().DayRetention, start.retention);
        EXPECT_EQ(Prefs::GetString("LastDate"), start.lastDate);
    }
}

TEST_F(TimesTest, MidnightChangesTheDayInItsFirstFrameAndIsFlushedAtOnce) {
    Times& times = StartRunAt(DateTime(2025, 12, 31, 23, 59, 59));
    times.FetchTime();
    while (times.Now().Year() == 2025) {
        // The loop ends in the first frame of 2026, so the check after it proves that the change
        // came in that very frame.
        ASSERT_EQ(newDays, 0);
        world.Step();
    }
    EXPECT_EQ(newDays, 1);

    // No quit comes before this restart, so the date must have reached the store without the save
    // that a quit makes.
    world.Restart();
    EXPECT_EQ(Prefs::GetString("LastDate"), "01/01/2026 00:00:00");
}

TEST_F(TimesTest, AnUnreadableOrImplausibleLastDateIsMendedByADayChangeInTheNextFrame) {
    for (const char* stored : {"3.3.2025", "12/31/9999 00:00:00", "12/31/1999 00:00:00"}) {
        SCOPED_TRACE(stored);
        Times& times = StartRunAt(Monday);
        Prefs::SetString("LastDate", stored);
        times.FetchTime();
        EXPECT_THAT(world.Logs().Errors(), ElementsAre(testing::HasSubstr("is not a date from 2000 to ")));
        // The fetch reports the bad date but leaves the day change to the next frame.
        EXPECT_EQ(newDays, 0);

        world.Step();
        EXPECT_EQ(newDays, 1);
        EXPECT_EQ(Prefs::GetString("LastDate"), "03/03/2025 00:00:00");
    }
}

// A device clock that reads outside the counted years wrote the stored date itself, and counts its days from it; the
// server's date, which lies inside them, refuses it.
TEST_F(TimesTest, AStoredDateOutsideTheCountedYearsIsKeptWhileTheClockInUseReadsOutsideThemToo) {
    const DateTime before(DateTimeExtensions::EarliestPlausible().Year() - 1, 6, 15, 9, 0);
    const DateTime after(DateTimeExtensions::LatestPlausible().Year() + 13, 6, 15, 9, 0);
    struct Case {
        DateTime device;
        DateTime stored;
        const char* serverDate;  // null on the device's clock
        bool isRefused;
        int newDays;
    };
    // A stored date behind the clock makes one new day, and one ahead of it makes none. The last
    // case keeps the device in 1999 but takes its time from the server, so the stored 1999 date is
    // refused and replaced through a day change.
    const Case cases[] = {
        {before, before.Date(), nullptr, false, 0},
        {before, before.Date().AddDays(-1), nullptr, false, 1},
        {after, after.Date(), nullptr, false, 0},
        {after, after.Date().AddDays(3), nullptr, false, 0},
        {before, before.Date(), "Tue, 10 Jun 2025 20:00:00 GMT", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.ToString() + ", stored " + c.stored.ToString() + (c.serverDate ? ", server" : ""));
        Times& times = StartRunAt(c.device);
        Prefs::SetString("LastDate", c.stored.ToString());
        if (c.serverDate) {
            FetchFromServer({.Headers = {std::string("Date: ") + c.serverDate}});
        } else {
            times.FetchTime();
        }
        world.Step();
        EXPECT_EQ(world.Logs().Count("The stored LastDate"), c.isRefused ? 1 : 0);
        EXPECT_EQ(newDays, c.newDays);
        // Without a day change the stored text stays as it was, even when it lies ahead of the
        // clock.
        EXPECT_EQ(Prefs::GetString("LastDate"), (c.newDays > 0 ? times.Now().Date() : c.stored).ToString());
    }
}

TEST_F(TimesTest, TheServersTimeRunsOnWhateverTheDeviceClockDoes) {
    Times& times = StartRunAt(Monday);
    // Time that passed before the answer must not be added to the server's time.
    world.StepBy(100);
    FetchFromServer({.Body = "a page", .Headers = {"Date: Tue, 10 Jun 2025 20:00:00 GMT"}});
    EXPECT_EQ(world.Logs().Count("Fetch time from server successfully"), 1);
    EXPECT_EQ(Prefs::GetString("LastDate"), "06/11/2025 00:00:00");

    world.SetDeviceClock(DateTime(2030, 1, 1));
    // 20:00 GMT is 05:00 on 11 June in Tokyo. The fetch used frames of no length, so 30.5 s later
    // it is 05:00:30, whatever year the device shows.
    world.StepBy(30.5);
    EXPECT_EQ(times.Now().ToString(), "06/11/2025 05:00:30");
    EXPECT_EQ(newDays, 0);
}

TEST_F(TimesTest, AnyFailureOfTheServerFallsBackToTheDeviceClock) {
    // A 503 counts as a failure even with a good date. The others lack a date, cannot be read, lie
    // outside the plausible years, or never arrive.
    const LoopbackServer::Reply replies[] = {
        {.Status = 503, .Headers = {"Date: Tue, 10 Jun 2025 20:00:00 GMT"}},
        {.Body = "no date header"},
        {.Headers = {"Date: tomorrow"}},
        {.Headers = {"Date: Fri, 31 Dec 9999 23:59:59 GMT"}},
        {.Headers = {"Date: Fri, 31 Dec 1999 12:00:00 GMT"}},
        {.NeverComes = true},
    };
    for (const LoopbackServer::Reply& reply : replies) {
        Times& times = StartRunAt(Monday);
        FetchFromServer(reply);
        EXPECT_TRUE(times.IsFetched());
        EXPECT_EQ(times.Now(), Monday);
        EXPECT_THAT(world.Logs().Warnings(), ElementsAre("Using local time"));
    }
}

TEST_F(TimesTest, ASerializableTimeNamesTheSameMomentInAnotherZoneAndParsesOnce) {
    const SerializableTime written(Monday);
    EXPECT_EQ(written.Time(), Monday);
    EXPECT_THAT(world.Logs().Infos(), IsEmpty());
    const std::string text = Records::ToJson(written);
    EXPECT_EQ(text, R"({"timeString":"2025-03-03T09:07:00.0000000+09:00"})");

    const ScopedTimeZone abroad("UTC");
    // Starts with another time, which reading the text has to replace.
    SerializableTime read(Monday.AddDays(7));
    Records::FromJson(text, read, "time");
    // 09:07 at +09:00 is 00:07 in UTC. The second read comes from the cache, so the pair of
    // messages is logged once.
    EXPECT_EQ(read.Time(), Monday.AddHours(-9));
    EXPECT_EQ(read.Time(), Monday.AddHours(-9));
    EXPECT_THAT(world.Logs().Infos(), ElementsAre("No cached", "set cache"));
    EXPECT_EQ(SerializableTime().Time(), DateTime::MinValue());
}

TEST(DateTimeExtensions, ADateIsPlausibleFromTwoThousandToTwentyYearsAfterTheBuild) {
    const DateTime earliest = DateTimeExtensions::EarliestPlausible();
    const DateTime latest = DateTimeExtensions::LatestPlausible();
    EXPECT_EQ(earliest, DateTime(2000, 1, 1));
    const DateTime clockInside = latest.AddDays(-1);
    const std::pair<DateTime, bool> dates[] = {
        {earliest.AddSeconds(-1), false},
        {earliest, true},
        {latest, true},
        {latest.AddSeconds(1), false},
        {DateTime(9999, 12, 31), false},
        {DateTime::MinValue(), false},
    };
    for (const auto& [date, isPlausible] : dates) {
        EXPECT_EQ(DateTimeExtensions::IsPlausible(date), isPlausible) << date.ToString();
        // With a clock inside the years an implausible date turns into MinValue; the two limits
        // themselves still count as plausible.
        EXPECT_EQ(DateTimeExtensions::ToDateTime(date.ToString(), clockInside),
                  isPlausible ? date : DateTime::MinValue());
        for (const DateTime clockOutside : {earliest.AddDays(-1), latest.AddDays(1)}) {
            EXPECT_EQ(DateTimeExtensions::ToDateTime(date.ToString(), clockOutside), date)
                << "a clock outside wrote it";
        }
    }
}

TEST(DateTimeExtensions, NextIsStrictlyLater) {
    // From a Monday, the next Monday is 7 days away, not 0.
    for (const auto& [weekday, days] :
         {std::pair{DayOfWeek::Monday, 7}, {DayOfWeek::Tuesday, 1}, {DayOfWeek::Sunday, 6}}) {
        EXPECT_EQ(DateTimeExtensions::Next(Monday, weekday), Monday.AddDays(days));
    }
}
