/*
 * Checks HTTP requests against file addresses and a local server that misbehaves on demand. A
 * helper starts a request and steps frames in real time until it ends, because transfers depend on
 * the real clock and not the simulated one. The tests look at the body, the error text or the
 * number of frames used.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/files.h"
#include "platform/http.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

using testing::HasSubstr;

namespace {

// Steps frames, in real time, until the request has ended; a hung request fails the test after a minute.
HttpResponse Fetch(TestWorld& world, HttpRequest request) {
    Task<HttpResponse> task = Http::Get(std::move(request));
    task.Forget();
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!task.IsDone() && std::chrono::steady_clock::now() < giveUpAt) {
        world.Step();
        // Gives the transfer real time between frames instead of spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(task.IsDone());
    // The result is read only from a finished task; otherwise a made-up error lets the caller's
    // checks fail as well.
    return task.IsDone() ? task.Result() : HttpResponse{.Error = "still running"};
}

}  // namespace

TEST(Http, AFileAddressReadsOnlyARegularFileAndNeverWaitsForOne) {
    TestWorld world;
    const TempFolder folder;
    const std::string path = folder.Path() + "/plain file";
    Files::Write(path, "bytes");
    // Opening a pipe that nobody writes to would normally block, so the kind of file has to be
    // checked without waiting on it.
    ASSERT_EQ(mkfifo((folder.Path() + "/pipe").c_str(), 0600), 0);
    struct Case {
        std::string name;
        std::string error;
    };
    // The empty name stands for the folder itself.
    const Case cases[] = {
        {"plain%20file", ""},
        {"pipe", "not a regular file"},
        {"", "not a regular file"},
        {"missing", "Cannot read"},
    };
    for (const Case& c : cases) {
        const int start = world.FrameCount();
        const HttpResponse response = Fetch(world, {.Url = "file://" + folder.Path() + "/" + c.name});
        // A file address has to be answered within one frame, also when it is refused.
        EXPECT_LE(world.FrameCount() - start, 1) << c.name;
        if (c.error.empty()) {
            EXPECT_EQ(response.Body, "bytes");
            EXPECT_TRUE(response.Succeeded()) << response.Error;
        } else {
            EXPECT_THAT(response.Error, HasSubstr(c.error)) << c.name;
        }
    }
    // The file holds 5 bytes, one more than allowed.
    EXPECT_THAT(Fetch(world, {.Url = "file://" + folder.Path() + "/plain%20file", .MaxBodyBytes = 4}).Error,
                HasSubstr("longer"));
}

TEST(Http, AFileAddressGivesItsDecodedPathOnlyOnThisMachine) {
    // Escapes are decoded, but broken ones such as %zz and a lone %4 stay as written. Query and
    // fragment are cut off, and scheme and host ignore case. Other hosts, relative paths and an
    // encoded zero byte, which would end a C string early, give no path.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"file:///a/plain%20file", "/a/plain file"},
        {"FILE://localhost/a", "/a"},
        {"file://LocalHost/a", "/a"},
        {"file:/a", "/a"},
        {"file:///a?query#part", "/a"},
        {"file:///100%25%zz%4", "/100%%zz%4"},
        {"file://elsewhere/a", std::nullopt},
        {"file://", std::nullopt},
        {"file:a", std::nullopt},
        {"file:///a%00b", std::nullopt},
        {"https://example.com/a", std::nullopt},
    };
    for (const auto& [url, path] : cases) EXPECT_EQ(Http::FilePathOf(url), path) << url;
}

TEST(Http, AServerThatDripsOrStallsIsGivenUpOn) {
    TestWorld world;
    LoopbackServer server;
    // A byte every 0.1 seconds never leaves a full second of silence, yet the body would take 200
    // seconds, so waiting for silence alone would not catch it.
    server.SetReply("/drip", {.Body = std::string(2000, 'x'), .SecondsPerByte = 0.1});
    server.SetReply("/silent", {.NeverComes = true});
    for (const char* path : {"/drip", "/silent"}) {
        const HttpResponse response = Fetch(world, {.Url = server.Url() + path, .StallSeconds = 1});
        EXPECT_FALSE(response.Succeeded()) << path;
    }
    // The whole request has a deadline too, however fast the bytes come before it.
    server.SetReply("/slow", {.Body = std::string(100'000, 'x'), .SecondsPerByte = 0.0001});
    EXPECT_FALSE(
        Fetch(world, {.Url = server.Url() + "/slow", .TimeoutSeconds = 1, .MinBytesPerSecond = 1}).Succeeded());
}

TEST(Http, AReplyCutShortFails) {
    TestWorld world;
    LoopbackServer server;
    server.SetReply("/cut", {.Body = std::string(1000, 'x'), .IsCutShort = true});
    EXPECT_FALSE(Fetch(world, {.Url = server.Url() + "/cut"}).Succeeded());
}
