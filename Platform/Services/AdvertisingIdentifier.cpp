/*
 * Gives the installation a stable identifier. UUIDString reads the stored text from the Library
 * folder and returns it when it passes isUUID. Otherwise it makes a fresh version 4 UUID with
 * makeUUID, writes it atomically and returns it even when the write fails, so a failed write means
 * the next call makes yet another identifier.
 */
#include "Platform/Services/AdvertisingIdentifier.h"

#include <openssl/rand.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <random>

#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/Sandbox.h"

namespace platform::services {

namespace {

bool isUUID(const std::string& text) {
    // Only the 8-4-4-4-12 layout is accepted: exactly 36 characters, dashes at 8, 13, 18 and 23,
    // and hex digits of either case elsewhere; a stored text with a trailing newline is 37 long,
    // so it fails and gets replaced.
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::string makeUUID() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // Not a secret, only an identifier: the standard generator serves when OpenSSL cannot.
        std::random_device device;
        for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    std::string text;
    char digits[3];
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes go before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12 hex
        // digits, the layout isUUID accepts.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        // The three-character buffer holds two upper-case digits and the terminator.
        std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
        text += digits;
    }
    return text;
}

}  // namespace

std::string AdvertisingIdentifier::UUIDString() {
    const auto path = Sandbox::libraryDirectory() / kFileName;
    if (auto stored = readFileBytes(path); stored && isUUID(*stored)) return *stored;
    std::string fresh = makeUUID();
    if (!writeFileAtomically(path, fresh)) Log::warning("the advertising identifier could not be kept");
    return fresh;
}

}  // namespace platform::services
