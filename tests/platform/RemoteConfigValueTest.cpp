/*
 * Gives one table of texts to the whole-number and floating-point readers, then a few texts to the
 * boolean one. A missing expectation in the table means that reader must throw, while the raw text
 * stays readable in every case.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/remoteconfig.h"

// Remote values come from outside: each reader takes only its own form, whatever the device's language.
TEST(RemoteConfigValue, EachReaderTakesOnlyItsOwnFormAndThrowsOnAnyOther) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> whole;
        std::optional<double> number;
    };
    // The last two rows straddle the largest 64-bit integer: one more and the whole-number reader
    // throws, but a double still takes it. Spaces, a leading plus and a decimal comma are refused
    // by both.
    for (const Case c :
         {Case{"5", 5, 5.0}, Case{"-3", -3, -3.0}, Case{"1.5", {}, 1.5}, Case{"0.25", {}, 0.25},
          Case{"1e3", {}, 1000.0}, Case{"", {}, {}}, Case{"1,5", {}, {}}, Case{" 5", {}, {}}, Case{"5 ", {}, {}},
          Case{"abc", {}, {}}, Case{"+5", {}, {}}, Case{"9223372036854775807", INT64_MAX, 9223372036854775807.0},
          Case{"9223372036854775808", {}, 9223372036854775808.0}}) {
        const ConfigValue value("key", c.text);
        EXPECT_EQ(value.StringValue(), c.text);
        if (c.whole) {
            EXPECT_EQ(value.LongValue(), *c.whole) << c.text;
        } else {
            EXPECT_THROW(value.LongValue(), RemoteValueError) << c.text;
        }
        if (c.number) {
            EXPECT_EQ(value.DoubleValue(), *c.number) << c.text;
        } else {
            EXPECT_THROW(value.DoubleValue(), RemoteValueError) << c.text;
        }
    }
    EXPECT_TRUE(ConfigValue("key", "true").BooleanValue());
    EXPECT_FALSE(ConfigValue("key", "0").BooleanValue());
    EXPECT_THROW(ConfigValue("key", "yes please").BooleanValue(), RemoteValueError);
}
