#pragma once

#include <memory>

#include "platform/http/Http.h"

// One request under way, for a caller that runs several at once or shows progress. Destroying it cancels it.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    ~HttpTransfer();

    // Moves it along without blocking and tells whether it has ended. A file ends in the first call.
    bool Poll();
    // Its body grows as it arrives.
    const HttpResponse& Response() const { return response; }

private:
    struct Connections;

    static constexpr const char* TooLongError = "The reply is longer than expected";

    static size_t OnBodyData(char* data, size_t size, size_t count, void* transfer);
    void ReadFile();
    void Finish(int curlCode);

    HttpRequest request;
    HttpResponse response;
    std::shared_ptr<Connections> connections;
    void* handle = nullptr;  // none for a file
    bool isDone = false;
};
