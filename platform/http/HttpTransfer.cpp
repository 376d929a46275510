/*
 * Carries out one GET, either by reading a file within the constructor or by giving a curl easy
 * handle to the multi handle that the run's transfers share. Polling an unfinished transfer
 * advances all of those together: curl hands over body bytes through a callback, and each ended
 * handle leads back to its transfer, which then fills in headers and error. Curl holds the
 * transfer's own address for this, so the object must stay where it was constructed. Each network
 * transfer also holds a reference to the shared connections, which therefore outlive its handle.
 */
#include "platform/http/HttpTransfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <optional>
#include <stdexcept>

#include "platform/http/CurlLibrary.h"

namespace {

constexpr long MaxRedirects = 5;

struct ReceivedBytes {
    int64_t count = 0;
};

// Only the last response counts, so headers of redirects followed on the way are left out. Of a
// name that comes more than once, the later value replaces the earlier.
std::map<std::string, std::string> ReadHeaders(const CurlLibrary& curl, CURL* handle) {
    constexpr int LastRequest = -1;
    std::map<std::string, std::string> headers;
    for (curl_header* header = nullptr; (header = curl.EasyNextHeader(handle, CURLH_HEADER, LastRequest, header));) {
        std::string name = header->name;
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        headers[name] = header->value;
    }
    return headers;
}

}  // namespace

// Shared by a run's transfers, so that the files of a bundle reuse their connections.
struct HttpTransfer::Connections {
    Connections() : curl(CurlLibrary::Get()) {
        curl.GlobalInit(CURL_GLOBAL_DEFAULT);
        multi = curl.MultiInit();
    }

    // The multi handle has to go first, since curl must not be used after its global cleanup.
    ~Connections() {
        curl.MultiCleanup(multi);
        curl.GlobalCleanup();
    }

    void Advance() {
        int count = 0;
        curl.MultiPerform(multi, &count);
        // One step can end several transfers, not just the one being polled, so each message is
        // taken to its owner through the pointer stored as CURLOPT_PRIVATE.
        while (const CURLMsg* ended = curl.MultiInfoRead(multi, &count)) {
            void* transfer = nullptr;
            curl.EasyGetinfo(ended->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<HttpTransfer*>(transfer)->Finish(ended->data.result);
        }
    }

    const CurlLibrary& curl;
    CURLM* multi;
};

int64_t Http::BytesReceived() { return RunState<ReceivedBytes>().count; }

HttpTransfer::HttpTransfer(HttpRequest wanted) : request(std::move(wanted)) {
    // In one go, so that a seeded run takes the same frames every time; and without the network library, which a
    // run on local content then never starts.
    if (Http::IsFileAddress(request.Url)) {
        ReadFile();
        return;
    }

    auto& shared = RunState<std::shared_ptr<Connections>>();
    try {
        // When loading throws, `shared` stays empty and the next transfer tries again. This one
        // ends with the error and without a handle, which leaves its destructor nothing to
        // release.
        if (!shared) shared = std::make_shared<Connections>();
    } catch (const std::runtime_error& failure) {
        isDone = true;
        response.Error = failure.what();
        return;
    }
    connections = shared;

    const CurlLibrary& curl = connections->curl;
    handle = curl.EasyInit();
    curl.EasySetopt(handle, CURLOPT_URL, request.Url.c_str());
    curl.EasySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.EasySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https:") ? "https" : "http,https");
    curl.EasySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl.EasySetopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl.EasySetopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.EasySetopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Makes a status of 400 or more end as a curl error, which `Finish` turns into the response's
    // error text.
    curl.EasySetopt(handle, CURLOPT_FAILONERROR, 1L);
    // The setter is variadic and reads a long for these options, so each int has to be widened
    // explicitly.
    curl.EasySetopt(handle, CURLOPT_TIMEOUT, long{request.TimeoutSeconds});
    curl.EasySetopt(handle, CURLOPT_CONNECTTIMEOUT, long{request.StallSeconds});
    curl.EasySetopt(handle, CURLOPT_LOW_SPEED_LIMIT, long{request.MinBytesPerSecond});
    curl.EasySetopt(handle, CURLOPT_LOW_SPEED_TIME, long{request.StallSeconds});
    curl.EasySetopt(handle, CURLOPT_WRITEFUNCTION, &OnBodyData);
    curl.EasySetopt(handle, CURLOPT_WRITEDATA, this);
    curl.EasySetopt(handle, CURLOPT_PRIVATE, this);

    // A handle that was not added would never be reported as ended, and its caller would poll
    // forever.
    if (curl.MultiAddHandle(connections->multi, handle) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

// The handle leaves the multi handle before it is freed, the order curl asks for. After that no
// callback can reach this transfer's address.
HttpTransfer::~HttpTransfer() {
    if (!handle) return;
    connections->curl.MultiRemoveHandle(connections->multi, handle);
    connections->curl.EasyCleanup(handle);
}

// Another transfer's poll may already have finished this one; then it answers without advancing
// the rest.
bool HttpTransfer::Poll() {
    if (!isDone) connections->Advance();
    return isDone;
}

// Called for each piece of the body as it arrives. The limit is checked before appending: with 90
// bytes held and a limit of 100, a piece of 10 is taken and one of 11 refused. Refused pieces are
// not counted as received.
size_t HttpTransfer::OnBodyData(char* data, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const size_t bytes = size * count;
    // Taking fewer bytes than offered ends the transfer with a write error.
    if (!self.request.ReadsBody || self.response.Body.size() + bytes > self.request.MaxBodyBytes) return 0;
    self.response.Body.append(data, bytes);
    RunState<ReceivedBytes>().count += static_cast<int64_t>(bytes);
    return bytes;
}

void HttpTransfer::ReadFile() {
    isDone = true;
    const std::optional<std::string> path = Http::FilePathOf(request.Url);
    // Not blocking, so that opening a pipe with no writer comes back at once, to be refused.
    const int file = path ? open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    struct stat status {};
    // The open descriptor is examined, not the path, so the file that is checked is also the one
    // that is read.
    if (file < 0 || fstat(file, &status) != 0) {
        response.Error = "Cannot read " + request.Url;
    } else if (!S_ISREG(status.st_mode)) {
        response.Error = "Cannot read " + request.Url + ": it is not a regular file";
    } else if (request.ReadsBody && static_cast<uintmax_t>(status.st_size) > request.MaxBodyBytes) {
        response.Error = TooLongError;
    } else if (request.ReadsBody) {
        char buffer[64 * 1024];
        for (ssize_t count; (count = read(file, buffer, sizeof buffer)) > 0;) {
            // The file may grow while it is read.
            if (response.Body.size() + count > request.MaxBodyBytes) {
                // What was read before the limit stays in the body beside the error.
                response.Error = TooLongError;
                break;
            }
            response.Body.append(buffer, count);
        }
    }
    if (file >= 0) close(file);
}

void HttpTransfer::Finish(int curlCode) {
    isDone = true;
    const CurlLibrary& curl = connections->curl;
    response.Headers = ReadHeaders(curl, handle);
    // After a refused redirect the address in effect is the one it pointed to.
    char* target = nullptr;
    curl.EasyGetinfo(handle, CURLINFO_EFFECTIVE_URL, &target);
    const std::string pointedTo = target ? target : request.Url;
    if (curlCode == CURLE_WRITE_ERROR) {
        // Without a wanted body, the write error is just how the callback stopped the transfer
        // after the headers, so it counts as success.
        if (request.ReadsBody) response.Error = TooLongError;
    } else if (curlCode == CURLE_UNSUPPORTED_PROTOCOL && pointedTo != request.Url) {
        response.Error = "The redirect was refused: it pointed to " + pointedTo + ", a protocol not followed";
    } else if (curlCode != CURLE_OK) {
        response.Error = curl.EasyStrerror(static_cast<CURLcode>(curlCode));
    }
}
