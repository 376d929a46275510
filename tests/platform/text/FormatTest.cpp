/*
 * Compares the output of Format with expected strings for plain, numeric and malformed
 * placeholders.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

TEST(Format, FillsPlaceholdersAndLeavesTheRest) {
    // An argument that itself reads {0} is inserted as it is, and a placeholder whose argument is
    // missing stays in the text.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}/{0} {0}", 1, "a"), "a/1 1"},
        {Format("{0:D2} {1:00} {2:D2}", 5, -5, 123), "05 -05 123"},
        {Format("{0:N0} {1:#,##0}", 1234567, 999), "1,234,567 999"},
        {Format("{0} {1:F1} {2:0.##}", 0.1f, 2.26, 1.5), "0.1 2.3 1.5"},
        {Format("{{{0}}}", 7), "{7}"},
        {Format("{1} {x} {", 7), "{1} {x} {"},
        {Format("{0:D999999999} {1:D2}", 7, "{0}"), "7 {0}"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}
