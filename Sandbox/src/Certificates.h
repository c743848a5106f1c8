#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sandbox {

// A throw-away certificate authority and a server certificate it signed for the loopback
// server (subject names 127.0.0.1 and localhost). The client trusts the authority through its
// configured CA file; nothing else ever does.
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

    // The three PEM files `writeTo` left in `folder`, when they still serve: the server
    // certificate signed by the authority, for 127.0.0.1, matching the key, and valid now and
    // for at least another day. Nothing (rather than an error) for anything else.
    static std::optional<Certificates> readUsable(const std::filesystem::path& folder);
};

// Makes a new authority (P-256 key, valid for a year) and a server certificate for
// 127.0.0.1 and localhost signed by it. Throws std::runtime_error when OpenSSL fails.
Certificates makeThrowAwayCertificates();

// The certificates kept in `folder` when they still serve, else new ones (which the caller
// writes there): a server started again on the same state folder presents the same
// authority, so a client that trusted it before the restart still does.
Certificates keptOrNewCertificates(const std::filesystem::path& folder);

}  // namespace sandbox
