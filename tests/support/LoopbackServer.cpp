/*
 * Serves HTTP from a frame callback on non-blocking sockets, so the client under test can run in
 * the same thread. In each frame Serve accepts the waiting connections and advances every open
 * one. Advance gathers the request, lets Answer compose the reply once into `unsent`, and then
 * sends it piece by piece.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// The most that one connection is sent in a frame: a reply of 40000 bytes takes at least three.
constexpr size_t BytesPerFrame = 16 * 1024;

std::chrono::steady_clock::duration RealSeconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

LoopbackServer::LoopbackServer(std::string folder) : folder(std::move(folder)) {
    // A proxy set up for the machine could not reach this port.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, which lets the system pick a free one; getsockname then reads back which
    // it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (bind(listener, name, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, name, &size) != 0) {
        throw std::runtime_error("Cannot listen on a loopback port");
    }
    port = ntohs(address.sin_port);

    // The callback can outlive the server, so it holds its own share of the flag and looks at it
    // before it touches `this`.
    FrameLoop::Add(FramePhase::PlatformEvents, [this, isAlive = isAlive] {
        if (*isAlive) Serve();
    });
}

LoopbackServer::~LoopbackServer() {
    *isAlive = false;
    for (const Connection& connection : connections) close(connection.socket);
    close(listener);
}

std::string LoopbackServer::Url() const { return Format("http://127.0.0.1:{0}", port); }

void LoopbackServer::Serve() {
    for (int accepted; (accepted = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
        connections.push_back({accepted});
    for (auto each = connections.begin(); each != connections.end();) {
        if (Advance(*each)) {
            ++each;
        } else {
            close(each->socket);
            each = connections.erase(each);
        }
    }
}

bool LoopbackServer::Advance(Connection& connection) {
    char buffer[1024];
    // Zero means that the client has closed. A negative result, as when nothing new has arrived,
    // falls through so that a reply under way goes on.
    const ssize_t received = recv(connection.socket, buffer, sizeof buffer, 0);
    if (received == 0) return false;
    if (received > 0) connection.request.append(buffer, received);

    if (!connection.isAnswered && connection.request.ends_with("\r\n\r\n")) {
        // In "GET /kitchen/room.json HTTP/1.1" the path starts at 4 and the next space is at 22,
        // which gives the 18 characters of "/kitchen/room.json".
        const size_t pathStart = connection.request.find('/');
        Answer(connection, connection.request.substr(pathStart, connection.request.find(' ', pathStart) - pathStart));
        connection.isAnswered = true;
    }
    // Nothing to send yet, a reply that never comes, or a connection held open after its body: all
    // of these wait for the client to close.
    if (connection.unsent.empty()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now < connection.nextByteAt) return true;

    size_t count = std::min(connection.unsent.size(), BytesPerFrame);
    if (connection.secondsPerByte > 0) {
        connection.nextByteAt = now + RealSeconds(connection.secondsPerByte);
        count = 1;
    }
    // Without MSG_NOSIGNAL, a client that has gone would end the whole process with SIGPIPE.
    const ssize_t sent = send(connection.socket, connection.unsent.data(), count, MSG_NOSIGNAL);
    // A full socket buffer is no failure; the same bytes are tried again later.
    if (sent < 0) return errno == EAGAIN;
    return !connection.unsent.erase(0, sent).empty() || connection.staysOpen;
}

void LoopbackServer::Answer(Connection& connection, const std::string& path) {
    requests.push_back(path);
    Reply reply{.Status = 404};
    // A path's own reply wins over the general one, and that over the folder. If none applies, the
    // 404 stands.
    if (replies.contains(path)) {
        reply = replies.at(path);
    } else if (otherReplies) {
        reply = *otherReplies;
    } else if (const auto file = folder.empty() ? std::nullopt : Files::Read(folder + path)) {
        reply = {.Body = *file};
    }
    if (reply.NeverComes) return;

    std::string text = Format("HTTP/1.1 {0} -\r\nContent-Length: {1}\r\nConnection: close\r\n", reply.Status,
                              reply.ContentLength.value_or(reply.Body.size()));
    for (const std::string& header : reply.Headers) text += header + "\r\n";
    // The header above still declares the full size of a body that is cut short: of 10 bytes, 5
    // are sent before the connection closes, so the client can notice the loss.
    connection.unsent = text + "\r\n" + (reply.IsCutShort ? reply.Body.substr(0, reply.Body.size() / 2) : reply.Body);
    connection.staysOpen = reply.ContentLength.has_value();
    connection.secondsPerByte = reply.SecondsPerByte;
    connection.nextByteAt = std::chrono::steady_clock::now() + RealSeconds(reply.SecondsBeforeReply);
}
