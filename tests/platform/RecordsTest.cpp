/*
 * Sends records to JSON text and back, and feeds the parser text that nests too deeply or repeats
 * a name. The local struct serves both directions: its visitor gets each member's name with a
 * reference to the member, so the same function can write the values or replace them. Reading
 * fills a record that already exists, so a member the text can't supply keeps what the record
 * held.
 */
#include <gmock/gmock.h>

#include "platform/math.h"
#include "platform/records.h"
#include "tests/support/CapturedLog.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Mood { None = -1, Glad, Sad };

struct Sample {
    int Count = 7;
    float Ratio = 0.1f;
    std::string Name;
    Mood Feeling = Mood::None;
    std::vector<bool> Flags;

    void Members(auto& visit) {
        visit("Count", Count);
        visit("Ratio", Ratio);
        visit("Name", Name);
        visit("Feeling", Feeling);
        visit("Flags", Flags);
    }
};

}  // namespace

TEST(Records, WritesCompactJsonThatReadsBackWhateverTheText) {
    // A lone \xff is not valid UTF-8, so it is written as U+FFFD.
    const std::string text = Records::ToJson(Sample{.Name = "a\"b\n\xff", .Flags = {true, false}});
    EXPECT_EQ(text, "{\"Count\":7,\"Ratio\":0.1,\"Name\":\"a\\\"b\\n\uFFFD\",\"Feeling\":-1,\"Flags\":[true,false]}");

    // Every member starts away from the value in the text; one that the reader skipped would show
    // up when the record is written again.
    Sample read{.Count = 0, .Ratio = 0, .Feeling = Mood::Sad, .Flags = {false}};
    ASSERT_TRUE(Records::FromJson(text, read, "sample"));
    EXPECT_EQ(Records::ToJson(read), text);
}

TEST(Records, AValueThatDoesNotFitKeepsItsDefaultAndIsNamedOnce) {
    // 2147483648 is one more than a 32-bit int holds, and 1e300 is beyond a float. The others are
    // of the wrong JSON type or, like 1.5 for an int, not whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Count", "1.5"}, {"Count", "2147483648"}, {"Count", "\"3\""}, {"Ratio", "1e300"},
        {"Name", "4"},    {"Feeling", "\"Sad\""},  {"Flags", "{}"},
    };
    for (const auto& [member, value] : cases) {
        CapturedLog log;
        Sample read;
        // One misfit member doesn't fail the read: the call still returns true.
        EXPECT_TRUE(Records::FromJson(std::string("{\"") + member + "\":" + value + "}", read, "sample"));
        EXPECT_EQ(Records::ToJson(read), Records::ToJson(Sample{})) << member << value;
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(member)));
    }
}

TEST(Records, EndlessNestingIsRefusedInsteadOfOverflowingTheStack) {
    EXPECT_FALSE(Json::Parse(std::string(200'000, '[') + std::string(200'000, ']')));
    // Sixty-four levels hold a value; the sixty-fifth may only be empty.
    const auto nested = [](int levels, const std::string& inside) {
        return std::string(levels, '[') + inside + std::string(levels, ']');
    };
    EXPECT_TRUE(Json::Parse(nested(64, "1")));
    EXPECT_TRUE(Json::Parse(nested(65, "")));
    std::string reason;
    EXPECT_FALSE(Json::Parse(nested(65, "1"), &reason));
    EXPECT_EQ(reason, "values are nested too deeply");
}

TEST(Records, ARepeatedNameKeepsItsFirstPlaceAndTakesItsLastValue) {
    const std::optional<Json> json = Json::Parse(R"({"a": {"x": 1}, "b": 2, "a": [3]})");
    ASSERT_TRUE(json);
    const Json::Object& members = *json->If<Json::Object>();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].Name, "a");
    ASSERT_TRUE(members[0].Value.If<Json::Array>());
    EXPECT_EQ(*members[0].Value.If<Json::Array>()->at(0).If<double>(), 3);
    EXPECT_EQ(members[1].Name, "b");
}
