#pragma once

#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An HTTP server on a free loopback port. It has no thread: it serves a little in every frame of the run it was made
// in, so a test waits for it in frames however busy the machine is.
class LoopbackServer {
public:
    struct Reply {
        int Status = 200;
        std::string Body;
        std::vector<std::string> Headers;  // "Name: value"
        bool NeverComes = false;
        double SecondsBeforeReply = 0;  // in real time, from the end of the request
        double SecondsPerByte = 0;      // above 0, the reply drips a byte at a time, in real time
        bool IsCutShort = false;        // the connection closes half way through the body
        // Declared in place of the body's own size; the connection then stays open, silent, after the body.
        std::optional<size_t> ContentLength;
    };

    // Serves the files of `folder`, and 404 for anything else.
    explicit LoopbackServer(std::string folder = "");
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer();

    // "http://127.0.0.1:port", without a slash.
    std::string Url() const;
    // Answers a path such as "/kitchen/room.json" with this, whatever the folder holds.
    void SetReply(const std::string& path, Reply reply) { replies[path] = std::move(reply); }
    // Answers every path that has no reply of its own with this, whatever the folder holds.
    void SetOtherReplies(Reply reply) { otherReplies = std::move(reply); }
    void ClearReplies() { replies.clear(); }
    // The paths asked for, in order.
    const std::vector<std::string>& Requests() const { return requests; }

private:
    struct Connection {
        int socket;
        std::string request;
        std::string unsent;
        bool isAnswered = false;
        bool staysOpen = false;
        double secondsPerByte = 0;
        std::chrono::steady_clock::time_point nextByteAt;  // also of the first byte
    };

    void Serve();
    // False once the connection is finished.
    bool Advance(Connection& connection);
    void Answer(Connection& connection, const std::string& path);

    std::string folder;
    std::map<std::string, Reply> replies;
    std::optional<Reply> otherReplies;
    std::vector<std::string> requests;
    std::list<Connection> connections;
    int listener = -1;
    int port = 0;
    std::shared_ptr<bool> isAlive = std::make_shared<bool>(true);
};
