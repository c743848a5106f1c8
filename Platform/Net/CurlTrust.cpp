#include "Platform/Net/CurlTrust.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

namespace platform {

CurlTrust::CurlTrust(const std::filesystem::path& caFile) {
    if (caFile.empty()) return;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_file(caFile.c_str(), "r"), &BIO_free);
    if (!bio) {
        ERR_clear_error();
        problem_ = "CA file cannot be read: " + caFile.string();
        return;
    }
    while (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr))
        authorities_.emplace_back(cert);
    // The loop ends with an end-of-file error on the queue; it is not a failure.
    ERR_clear_error();
    if (authorities_.empty()) problem_ = "CA file holds no certificate: " + caFile.string();
}

CURLcode CurlTrust::addToContext(CURL*, void* sslContext, void* trust) {
    const auto* self = static_cast<const CurlTrust*>(trust);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    if (store == nullptr) return CURLE_SSL_CERTPROBLEM;
    for (const auto& cert : self->authorities_) {
        // A certificate already in the store (a reused store) is accepted without error.
        if (X509_STORE_add_cert(store, cert.get()) != 1) {
            ERR_clear_error();
            return CURLE_SSL_CERTPROBLEM;
        }
    }
    return CURLE_OK;
}

}  // namespace platform
