/*
 * Turns a gesture pattern into a PBKDF2-HMAC-SHA256 record that describes itself, and checks
 * patterns against such records. make draws a fresh salt, derives the key at kIterations and joins
 * the scheme, count, salt and key with '$'. matches splits a record with fields, refuses a wrong
 * scheme, count or hex length, then derives again with the record's own salt and count and
 * compares the keys in constant time. The hex helpers write and accept only lowercase digits.
 */
#include "Classes/session/GestureHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr size_t kSaltBytes = 16;
constexpr size_t kKeyBytes = 32;
// A stored text names its own cost; one beyond this is refused rather than run, so a damaged
// or planted file cannot freeze the unlock screen.
constexpr int kMaxIterations = 1'000'000;

using Key = std::array<unsigned char, kKeyBytes>;

std::string toHex(const unsigned char* bytes, size_t length) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        // The high nibble comes first: the byte 0x3c becomes '3' then 'c'.
        hex.push_back(kHex[bytes[i] >> 4]);
        hex.push_back(kHex[bytes[i] & 0x0f]);
    }
    return hex;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // Uppercase digits give -1, so a record written in uppercase hex does not parse.
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::vector<unsigned char>> fromHex(std::string_view hex, size_t length) {
    // The length is checked first, so a 31-digit salt fails before any byte is read.
    if (hex.size() != length * 2) return std::nullopt;
    std::vector<unsigned char> bytes(length);
    for (size_t i = 0; i < length; ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return bytes;
}

Key derive(std::string_view pattern, const unsigned char* salt, int iterations) {
    Key key{};
    if (PKCS5_PBKDF2_HMAC(pattern.data(), static_cast<int>(pattern.size()), salt, kSaltBytes, iterations,
                          EVP_sha256(), kKeyBytes, key.data()) != 1) {
        throw std::runtime_error("gesture hash failed");
    }
    return key;
}

// Splits "a$b$c$d" into its four fields.
std::optional<std::array<std::string_view, 4>> fields(std::string_view text) {
    std::array<std::string_view, 4> parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        // The first three fields end at the next '$' and the last takes the rest. For "x$1$$k" the
        // parts are "x", "1", "" and "k"; the empty salt then fails fromHex's length check.
        const size_t end = i + 1 < parts.size() ? text.find('$') : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        parts[i] = text.substr(0, end);
        // min keeps remove_prefix in range when the last field ends the text, where end + 1 would
        // be one past it.
        text.remove_prefix(std::min(text.size(), end + 1));
    }
    // Any extra '$' lands in the last field, so a text with five fields is refused here.
    if (parts[3].find('$') != std::string_view::npos) return std::nullopt;
    return parts;
}

}  // namespace

std::string GestureHash::make(std::string_view pattern) {
    std::array<unsigned char, kSaltBytes> salt{};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
        throw std::runtime_error("no random bytes for the gesture salt");
    }
    const Key key = derive(pattern, salt.data(), kIterations);
    // With kIterations at 10000 the text reads "pbkdf2-sha256$10000$", then 32 and 64 hex digits
    // joined by '$'.
    return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + toHex(salt.data(), salt.size()) +
           "$" + toHex(key.data(), key.size());
}

bool GestureHash::matches(std::string_view pattern, std::string_view stored) {
    const auto parts = fields(stored);
    if (!parts || (*parts)[0] != kScheme) return false;
    int iterations = 0;
    const auto& count = (*parts)[1];
    // from_chars must use up the whole field: "10000x" stops early and a leading space or '+'
    // fails. A negative count parses but fails the range check, which allows only 1 to
    // kMaxIterations.
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), iterations);
    if (error != std::errc() || end != count.data() + count.size() || iterations < 1 ||
        iterations > kMaxIterations) {
        return false;
    }
    const auto salt = fromHex((*parts)[2], kSaltBytes);
    const auto expected = fromHex((*parts)[3], kKeyBytes);
    // Both hex fields must decode to exactly 16 and 32 bytes before any derivation work is spent.
    if (!salt || !expected) return false;
    const Key key = derive(pattern, salt->data(), iterations);
    // CRYPTO_memcmp takes the same time wherever the keys differ.
    return CRYPTO_memcmp(key.data(), expected->data(), kKeyBytes) == 0;
}
