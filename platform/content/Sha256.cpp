#include "platform/content/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace {
// Fetched once: libcrypto readies itself on the first fetch, and threads that fetch at once wait for each other
// several times as long.
const EVP_MD* Digest() {
    static EVP_MD* const digest = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return digest;
}
}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!Digest() || EVP_Digest(bytes.data(), bytes.size(), digest, &length, Digest(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available from libcrypto");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += Digits[digest[i] >> 4];
        hex += Digits[digest[i] & 0xf];
    }
    return hex;
}
