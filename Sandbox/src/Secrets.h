#pragma once

#include <string>
#include <string_view>

namespace sandbox {

// Random material from OpenSSL's generator.
std::string randomHex(size_t bytes);
std::string randomDigits(size_t count);
// Letters and digits only (the signing salt is made of these).
std::string randomAlphanumeric(size_t count);

// Passwords are kept only as salted PBKDF2 hashes ("pbkdf2$<salt hex>$<hash hex>").
std::string hashSecret(std::string_view secret);
bool verifySecret(std::string_view secret, std::string_view stored);

// Comparison that takes the same time wherever the texts differ.
bool constantTimeEquals(std::string_view a, std::string_view b);

}  // namespace sandbox
