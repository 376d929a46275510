#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"

// A GET of an http://, https:// (certificate and host checked) or file:// address. A file must be a regular one.
struct HttpRequest {
    std::string Url;
    int TimeoutSeconds = 120;  // for the whole request
    // A server that takes this long to answer, or sends slower than MinBytesPerSecond for this long, is given up on.
    int StallSeconds = 20;
    int MinBytesPerSecond = 1024;
    bool ReadsBody = true;
    size_t MaxBodyBytes = 16 << 20;  // a longer body fails the request
};

struct HttpResponse {
    std::string Error;  // why it failed: no connection, a time limit, a status of 400 or more, a refused redirect
    std::map<std::string, std::string> Headers;  // by lower-case name
    std::string Body;

    bool Succeeded() const { return Error.empty(); }
};

namespace Http {

// Ends in a later frame; for a file, in the next one.
Task<HttpResponse> Get(HttpRequest request);

// The bytes of every body received over the network in this run, which a watcher of downloads can follow.
int64_t BytesReceived();

// A file path as part of an address: everything but its slashes and plain characters is percent-encoded.
std::string EscapePath(std::string_view path);
// Whether the address names a file, in any case of its scheme.
bool IsFileAddress(std::string_view url);
// The decoded path of a file address; nothing for one on another host, with no path, or with a zero byte in it.
std::optional<std::string> FilePathOf(std::string_view url);

}  // namespace Http
