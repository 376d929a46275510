#include "platform/http/Http.h"

#include <cctype>

#include "platform/http/HttpTransfer.h"

Task<HttpResponse> Http::Get(HttpRequest request) {
    HttpTransfer transfer(request);
    do {
        co_await NextFrame{};
    } while (!transfer.Poll());
    co_return transfer.Response();
}

std::string Http::EscapePath(std::string_view path) {
    constexpr std::string_view PlainMarks = "/-._~";
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char character : path) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || PlainMarks.find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            escaped += {'%', HexDigits[byte / 16], HexDigits[byte % 16]};
        }
    }
    return escaped;
}
