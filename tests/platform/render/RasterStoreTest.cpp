/*
 * Checks that pictures kept on disk come back unchanged, that damaged files are turned down, and
 * that entries left unused are removed. Save and Load work by key, and the key is the name of the
 * file, so the tests can damage or look for files directly. A new RasterStore stands for a new
 * start of the program.
 */
#include "platform/render/backend/RasterStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/files.h"
#include "tests/support/TestWorld.h"

namespace {

std::string PathOf(const std::string& key) { return Application::DataFolder() + "/" + RasterStore::Folder + "/" + key; }

// Six pixels whose values run from 0 to 200 and whose alpha runs from 0 to 5. Colour under an
// alpha of 0 has to survive as well, so a store that dropped it would fail.
Picture Sample() {
    Picture picture(3, 2);
    for (std::size_t i = 0; i < picture.Pixels().size(); ++i) {
        const auto value = static_cast<std::uint8_t>(40 * i);
        picture.Pixels()[i] = {value, static_cast<std::uint8_t>(255 - value), 7, static_cast<std::uint8_t>(i)};
    }
    return picture;
}

}  // namespace

TEST(RasterStore, GivesBackWhatItKeptAndNothingForAFileThatIsNotWhole) {
    const TestWorld world;
    // Saving and loading go through separate objects, so the picture has to come from the file.
    RasterStore().Save("good", Sample());
    EXPECT_EQ(RasterStore().Load("good"), Sample());
    EXPECT_EQ(RasterStore().Load("missing"), std::nullopt);

    const std::string kept = *Files::Read(PathOf("good"));
    constexpr std::size_t WidthAt = 8;
    // The width is 3. Setting its second byte, where the low byte comes first, makes it 259, far
    // more than the pixels that follow; four bytes of 0xff read as -1.
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"a byte short", [](std::string& bytes) { bytes.pop_back(); }},
        {"a byte over", [](std::string& bytes) { bytes.push_back('\0'); }},
        {"the header alone", [](std::string& bytes) { bytes.resize(16); }},
        {"half a header", [](std::string& bytes) { bytes.resize(10); }},
        {"another kind of file", [](std::string& bytes) { bytes[0] = 'X'; }},
        {"no width", [](std::string& bytes) { std::memset(bytes.data() + WidthAt, 0, 4); }},
        {"a negative width", [](std::string& bytes) { std::memset(bytes.data() + WidthAt, 0xff, 4); }},
        {"a larger picture than the file holds", [](std::string& bytes) { bytes[WidthAt + 1] = 1; }},
    };
    for (const auto& [damage, apply] : damages) {
        std::string bytes = kept;
        apply(bytes);
        // A missing file gives nullopt too, so a failed write would let the check below pass for
        // the wrong reason.
        ASSERT_TRUE(Files::Write(PathOf("damaged"), bytes));
        EXPECT_EQ(RasterStore().Load("damaged"), std::nullopt) << damage;
    }
}

TEST(RasterStore, KeepsOnlyWhatTheLastStartUsed) {
    const TestWorld world;
    RasterStore first;
    for (const char* key : {"kept", "dropped"}) first.Save(key, Sample());
    // Saving counts as use, so both files outlast this call.
    first.ForgetUnused();
    EXPECT_TRUE(Files::Exists(PathOf("dropped")));

    RasterStore next;
    // Loading marks the entry as used; without it the next call would remove this one too.
    ASSERT_TRUE(next.Load("kept"));
    next.ForgetUnused();
    EXPECT_TRUE(Files::Exists(PathOf("kept")));
    EXPECT_FALSE(Files::Exists(PathOf("dropped")));
}
