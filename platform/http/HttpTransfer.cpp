#include "platform/http/HttpTransfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <optional>

namespace {

constexpr long MaxRedirects = 5;

// The decoded path of a file:// address; nothing for one that names no plain path.
std::optional<std::string> FilePathOf(const std::string& url) {
    CURLU* parsed = curl_url();
    char* path = nullptr;
    std::optional<std::string> result;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK &&
        std::strlen(path) == std::string_view(path).size()) {
        result = path;
    }
    curl_free(path);
    curl_url_cleanup(parsed);
    return result;
}

std::map<std::string, std::string> ReadHeaders(CURL* handle) {
    constexpr int LastRequest = -1;
    std::map<std::string, std::string> headers;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle, CURLH_HEADER, LastRequest, header));) {
        std::string name = header->name;
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        headers[name] = header->value;
    }
    return headers;
}

}  // namespace

// Shared by a run's transfers, so that the files of a bundle reuse their connections.
struct HttpTransfer::Connections {
    Connections() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Connections() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* ended = curl_multi_info_read(multi, &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(ended->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<HttpTransfer*>(transfer)->Finish(ended->data.result);
        }
    }

    CURLM* multi;
};

HttpTransfer::HttpTransfer(HttpRequest wanted) : request(std::move(wanted)) {
    auto& shared = RunState<std::shared_ptr<Connections>>();
    if (!shared) shared = std::make_shared<Connections>();
    connections = shared;

    handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, long{request.TimeoutSeconds});
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long{request.StallSeconds});
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, long{request.MinBytesPerSecond});
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long{request.StallSeconds});
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBodyData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);

    if (request.Url.starts_with("file:")) {
        // In one go, so that a seeded run takes the same frames every time.
        ReadFile();
    } else if (curl_multi_add_handle(connections->multi, handle) != CURLM_OK) {
        Finish(CURLE_FAILED_INIT);
    }
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(connections->multi, handle);
    curl_easy_cleanup(handle);
}

bool HttpTransfer::Poll() {
    if (!isDone) connections->Advance();
    return isDone;
}

size_t HttpTransfer::OnBodyData(char* data, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const size_t bytes = size * count;
    // Taking fewer bytes than offered ends the transfer with a write error.
    if (!self.request.ReadsBody || self.response.Body.size() + bytes > self.request.MaxBodyBytes) return 0;
    self.response.Body.append(data, bytes);
    return bytes;
}

void HttpTransfer::ReadFile() {
    isDone = true;
    const std::optional<std::string> path = FilePathOf(request.Url);
    // Not blocking, so that opening a pipe with no writer comes back at once, to be refused.
    const int file = path ? open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    struct stat status {};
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
    response.Headers = ReadHeaders(handle);
    // After a refused redirect the address in effect is the one it pointed to.
    char* target = nullptr;
    curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &target);
    const std::string pointedTo = target ? target : request.Url;
    if (curlCode == CURLE_WRITE_ERROR) {
        if (request.ReadsBody) response.Error = TooLongError;
    } else if (curlCode == CURLE_UNSUPPORTED_PROTOCOL && pointedTo != request.Url) {
        response.Error = "The redirect was refused: it pointed to " + pointedTo + ", a protocol not followed";
    } else if (curlCode != CURLE_OK) {
        response.Error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
}
