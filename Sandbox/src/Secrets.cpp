/*
 * Produces random material and password hashes on top of OpenSSL. Random bytes feed the hex
 * strings and, through rejection sampling, the digit and alphanumeric strings. Passwords are
 * stretched with PBKDF2-HMAC-SHA256 and stored together with their salt in one text, which
 * verifySecret splits again to rederive and compare.
 */
#include "Sandbox/src/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace sandbox {

namespace {

// PBKDF2 rounds. The count is not written into the stored text, so changing it makes every stored
// hash fail verifySecret.
constexpr int kIterations = 4000;

std::vector<unsigned char> randomBytes(size_t count) {
    std::vector<unsigned char> bytes(count);
    // A zero count skips OpenSSL and yields an empty vector; a generator failure throws instead of
    // returning zero-filled bytes.
    if (count && RAND_bytes(bytes.data(), int(count)) != 1) throw std::runtime_error("no random bytes");
    return bytes;
}

std::string toHex(const unsigned char* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        hex += digits[data[i] >> 4];
        hex += digits[data[i] & 15];
    }
    return hex;
}

std::string derive(std::string_view secret, std::string_view saltHex) {
    unsigned char out[32];
    // The salt goes in as its hex text, not as decoded bytes; the 32-byte output becomes 64 hex
    // digits.
    if (PKCS5_PBKDF2_HMAC(secret.data(), int(secret.size()),
                          reinterpret_cast<const unsigned char*>(saltHex.data()), int(saltHex.size()),
                          kIterations, EVP_sha256(), sizeof out, out) != 1) {
        throw std::runtime_error("password hashing failed");
    }
    return toHex(out, sizeof out);
}

// Uniform choice from an alphabet by rejection, so no character is favoured.
std::string randomFrom(std::string_view alphabet, size_t count) {
    std::string text;
    // Bytes at or above limit are redrawn so every character owns the same number of byte values:
    // for ten digits 256 % 10 is 6, so limit is 250 and bytes 250 to 255 are dropped.
    const unsigned limit = 256 - 256 % alphabet.size();
    while (text.size() < count) {
        for (unsigned char byte : randomBytes(count)) {
            if (byte < limit && text.size() < count) text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

}  // namespace

std::string randomHex(size_t bytes) {
    auto data = randomBytes(bytes);
    return toHex(data.data(), data.size());
}

std::string randomDigits(size_t count) {
    return randomFrom("0123456789", count);
}

std::string randomAlphanumeric(size_t count) {
    return randomFrom("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", count);
}

std::string hashSecret(std::string_view secret) {
    const std::string salt = randomHex(16);
    return "pbkdf2$" + salt + "$" + derive(secret, salt);
}

bool verifySecret(std::string_view secret, std::string_view stored) {
    if (stored.substr(0, 7) != "pbkdf2$") return false;
    const auto rest = stored.substr(7);
    const auto dollar = rest.find('$');
    if (dollar == std::string_view::npos) return false;
    return constantTimeEquals(derive(secret, rest.substr(0, dollar)), rest.substr(dollar + 1));
}

bool constantTimeEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace sandbox
