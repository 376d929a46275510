/*
 * Checks that dates are written with their zone's offset and that each text form is parsed
 * strictly and turned into local time. Both tests run tables of cases under a time zone set for a
 * limited scope, so the machine's own zone has no influence.
 */
#include <gtest/gtest.h>

#include "platform/datetime.h"
#include "tests/support/ScopedTimeZone.h"

TEST(DateTime, Iso8601CarriesTheOffsetOfItsDateAndReadsBack) {
    struct Case {
        const char* zone;
        DateTime time;
        const char* text;
    };
    // The offset depends on the date as well as the zone: Berlin has one hour in March and two in
    // late July, and in year 1 its local mean time of 53 minutes. The added 1234567 ticks are 100
    // nanoseconds each, which gives the fraction .1234567.
    const Case cases[] = {
        {"Europe/Berlin", DateTime(2025, 3, 3, 9, 7) + TimeSpan{1234567}, "2025-03-03T09:07:00.1234567+01:00"},
        {"Europe/Berlin", DateTime(2025, 7, 31, 23, 59, 59), "2025-07-31T23:59:59.0000000+02:00"},
        {"America/St_Johns", DateTime(2024, 2, 29), "2024-02-29T00:00:00.0000000-03:30"},
        {"Europe/Berlin", DateTime::MinValue(), "0001-01-01T00:00:00.0000000+00:53"},
    };
    for (const Case& each : cases) {
        // Has to cover both the writing and the reading back, since each of them uses the current
        // zone.
        const ScopedTimeZone zone(each.zone);
        EXPECT_EQ(each.time.ToIso8601(), each.text);
        EXPECT_EQ(DateTime::ParseIso8601(each.text), each.time) << each.text;
    }
}

TEST(DateTime, ParsesExactlyItsFormsIntoLocalTime) {
    const ScopedTimeZone zone("Asia/Tokyo");
    struct Case {
        std::optional<DateTime> (*parse)(std::string_view);
        const char* text;
        const char* local;
    };
    // Tokyo is nine hours ahead all year, so 20:00 UTC becomes 05:00 the next day. 20:00 at -01:30
    // is 21:30 UTC and thus 06:30. A text without an offset is taken as local, and a weekday that
    // does not fit its date is refused.
    const Case cases[] = {
        {DateTime::Parse, "02/29/2024 13:05:09", "02/29/2024 13:05:09"},
        {DateTime::Parse, "01/01/0001 00:00:00", "01/01/0001 00:00:00"},
        {DateTime::Parse, "02/29/2025 00:00:00", "refused"},
        {DateTime::Parse, "00/00/0000 00:00:00", "refused"},
        {DateTime::Parse, "03/03/2025 24:00:00", "refused"},
        {DateTime::Parse, "03.03.2025 00:00:00", "refused"},
        {DateTime::Parse, "", "refused"},
        {DateTime::ParseIso8601, "2025-12-31T20:00:00Z", "01/01/2026 05:00:00"},
        {DateTime::ParseIso8601, "2025-12-31T20:00:00.5-01:30", "01/01/2026 06:30:00"},
        {DateTime::ParseIso8601, "2025-12-31T20:00:00", "12/31/2025 20:00:00"},
        {DateTime::ParseIso8601, "2025-12-31T20:00:00+01", "refused"},
        {DateTime::ParseRfc1123, "Sun, 06 Nov 1994 18:49:37 GMT", "11/07/1994 03:49:37"},
        {DateTime::ParseRfc1123, "Mon, 06 Nov 1994 18:49:37 GMT", "refused"},
        {DateTime::ParseRfc1123, "Sun, 06 Now 1994 18:49:37 GMT", "refused"},
        {DateTime::ParseRfc1123, "Sun, 06 Nov 1994 18:49:37 GMT and more", "refused"},
    };
    for (const Case& each : cases) {
        const std::optional<DateTime> time = each.parse(each.text);
        EXPECT_EQ(time ? time->ToString() : "refused", each.local) << each.text;
    }
}
