#pragma once

#include <filesystem>
#include <string>

namespace sandbox {

// A throw-away certificate authority and a server certificate it signed for the loopback
// server (subject names 127.0.0.1 and localhost), made fresh in memory at every call. The
// client trusts the authority through its configured CA file; nothing else ever does.
struct Certificates {
    std::string caCertificatePem;
    std::string serverCertificatePem;
    std::string serverKeyPem;  // unencrypted PKCS#8

    struct Files {
        std::filesystem::path caCertificate;      // "ca.pem"
        std::filesystem::path serverCertificate;  // "server.pem"
        std::filesystem::path serverKey;          // "server-key.pem", owner-only
    };
    // Writes the three PEM files into `folder` (created when missing), replacing older ones.
    // Throws std::runtime_error when a file cannot be written.
    Files writeTo(const std::filesystem::path& folder) const;
};

// Makes a new authority (P-256 key, valid for a year) and a server certificate for
// 127.0.0.1 and localhost signed by it. Throws std::runtime_error when OpenSSL fails.
Certificates makeThrowAwayCertificates();

}  // namespace sandbox
