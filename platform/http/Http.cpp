/*
 * Wraps a transfer in a task that polls it once a frame, and converts between paths and the text
 * of addresses. The transfer in turn relies on the address functions here to tell files from
 * network requests and to find the path to open.
 */
#include "platform/http/Http.h"

#include <algorithm>
#include <cctype>

#include "platform/http/HttpTransfer.h"

Task<HttpResponse> Http::Get(HttpRequest request) {
    HttpTransfer transfer(request);
    // The wait comes before the first poll, so even a file, already read by the constructor, ends
    // a frame later.
    do {
        co_await NextFrame{};
    } while (!transfer.Poll());
    co_return transfer.Response();
}

namespace {
constexpr std::string_view FileScheme = "file:";
constexpr std::string_view HexDigits = "0123456789ABCDEF";

bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

int HexValue(char digit) {
    const auto at = HexDigits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(digit))));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
}  // namespace

std::string Http::EscapePath(std::string_view path) {
    constexpr std::string_view PlainMarks = "/-._~";
    std::string escaped;
    for (const char character : path) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || PlainMarks.find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            // A space, byte 32, becomes %20: 32 / 16 is 2 and 32 % 16 is 0.
            escaped += {'%', HexDigits[byte / 16], HexDigits[byte % 16]};
        }
    }
    return escaped;
}

bool Http::IsFileAddress(std::string_view url) { return SameLetters(url.substr(0, FileScheme.size()), FileScheme); }

std::optional<std::string> Http::FilePathOf(std::string_view url) {
    if (!IsFileAddress(url)) return std::nullopt;
    url.remove_prefix(FileScheme.size());
    if (url.starts_with("//")) {
        url.remove_prefix(2);
        const std::size_t slash = url.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string_view host = url.substr(0, slash);
        if (!host.empty() && !SameLetters(host, "localhost")) return std::nullopt;
        url.remove_prefix(slash);
    }
    if (!url.starts_with('/')) return std::nullopt;
    // Cut before decoding, so that an escaped question mark (%3F) stays part of the path.
    url = url.substr(0, url.find_first_of("?#"));
    std::string path;
    for (std::size_t at = 0; at < url.size(); ++at) {
        // An escape needs two characters after its sign: in "/%4" `at + 2` is 3, the size, so the
        // sign is kept as it stands.
        const bool isEscape = url[at] == '%' && at + 2 < url.size();
        const int high = isEscape ? HexValue(url[at + 1]) : -1;
        const int low = high >= 0 ? HexValue(url[at + 2]) : -1;
        if (low < 0) {
            path += url[at];
            continue;
        }
        path += static_cast<char>(high * 16 + low);
        at += 2;
    }
    // A zero byte would end the path early once it is passed on as a C string.
    if (path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}
