#pragma once

#include <string>
#include <string_view>

// The gesture pattern is a secret, so neither the user-defaults store nor the gesture file
// holds the digits: they hold a salted, slow hash of them as one text,
//
//   "pbkdf2-sha256$<iterations>$<salt, 32 hex digits>$<key, 64 hex digits>"
//
// (PBKDF2-HMAC-SHA256, a fresh random 16-byte salt per stored pattern, a 32-byte key). The
// text carries its own salt and cost, so a copy of it (the login copies the file's entry
// under `kGesturePwd`) verifies just the same.
class GestureHash {
public:
    GestureHash() = delete;

    // Slow enough to make every guess cost real work, fast enough that one check stays well
    // under 100 ms on a phone.
    static constexpr int kIterations = 10000;

    // The stored text for a pattern, with a new random salt. Throws std::runtime_error only
    // when the crypto library cannot give random bytes.
    static std::string make(std::string_view pattern);

    // Whether `pattern` is the pattern `stored` was made from. The keys are compared in
    // constant time. A stored text that is not of the form above (the empty text left by a
    // forgotten gesture, a damaged file) matches nothing.
    static bool matches(std::string_view pattern, std::string_view stored);
};
