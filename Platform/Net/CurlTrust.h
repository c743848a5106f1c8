#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <curl/curl.h>
#include <openssl/x509.h>

namespace platform {

// The certificate authorities that libcurl trusts besides its system store: the platform's
// CA file, read once. libcurl loads the system store into each TLS context; addTo() adds these
// to the same store, so either kind of certificate passes, and nothing else does.
class CurlTrust {
public:
    // No file: the system store alone. A file that cannot be read or holds no certificate
    // leaves the trust unusable (problem() says why): requests then fail rather than quietly
    // trusting less or more than configured.
    explicit CurlTrust(const std::filesystem::path& caFile);

    bool usable() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }
    bool hasExtraAuthorities() const { return !authorities_.empty(); }

    // CURLOPT_SSL_CTX_FUNCTION with CURLOPT_SSL_CTX_DATA pointing at a CurlTrust.
    static CURLcode addToContext(CURL* curl, void* sslContext, void* trust);

private:
    struct X509Free {
        void operator()(X509* cert) const { X509_free(cert); }
    };
    std::vector<std::unique_ptr<X509, X509Free>> authorities_;
    std::string problem_;
};

}  // namespace platform
