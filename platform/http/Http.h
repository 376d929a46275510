#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine.h"

// A GET of an http://, https:// (certificate and host checked) or file:// address.
struct HttpRequest {
    std::string Url;
    int TimeoutSeconds = 0;  // for the whole request; with 0 only a server that stalls is given up on
    bool ReadsBody = true;
    size_t MaxBodyBytes = 16 << 20;  // a longer body fails the request
};

struct HttpResponse {
    std::string Error;  // why it failed: no connection, the time limit, a status of 400 or more
    std::map<std::string, std::string> Headers;  // by lower-case name
    std::string Body;

    bool Succeeded() const { return Error.empty(); }
};

namespace Http {

// Ends in a later frame; for a file, in the next one.
Task<HttpResponse> Get(HttpRequest request);

// A file path as part of an address: everything but its slashes and plain characters is percent-encoded.
std::string EscapePath(std::string_view path);

}  // namespace Http
