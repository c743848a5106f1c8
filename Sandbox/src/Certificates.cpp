#include "Sandbox/src/Certificates.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace sandbox {

namespace {

// One overload per OpenSSL type, so each unique_ptr alias calls the matching free function.
struct OpenSslFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* cert) const { X509_free(cert); }
    void operator()(X509_EXTENSION* ext) const { X509_EXTENSION_free(ext); }
    void operator()(BIO* bio) const { BIO_free(bio); }
    void operator()(BIGNUM* bn) const { BN_free(bn); }
    void operator()(X509_STORE* store) const { X509_STORE_free(store); }
    void operator()(X509_STORE_CTX* ctx) const { X509_STORE_CTX_free(ctx); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslFree>;
using CertPtr = std::unique_ptr<X509, OpenSslFree>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, OpenSslFree>;
using BioPtr = std::unique_ptr<BIO, OpenSslFree>;
using BignumPtr = std::unique_ptr<BIGNUM, OpenSslFree>;
using StorePtr = std::unique_ptr<X509_STORE, OpenSslFree>;
using StoreContextPtr = std::unique_ptr<X509_STORE_CTX, OpenSslFree>;

void require(bool ok, const char* what) {
    // Every OpenSSL step is checked, and a failure throws runtime_error naming the step, which the
    // caller sees.
    if (!ok) throw std::runtime_error(std::string("certificate generation failed: ") + what);
}

KeyPtr makeKey() {
    KeyPtr key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key");
    return key;
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject are both given, so "hash" and "keyid:always" can read the right keys. For
    // the self-signed authority both are the authority itself.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    ExtensionPtr ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    require(ext != nullptr, value);
    require(X509_add_ext(cert, ext.get(), -1) == 1, value);
}

void setSubjectName(X509* cert, const char* commonName) {
    X509_NAME* name = X509_get_subject_name(cert);
    require(X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>("Sandbox"), -1, -1, 0) == 1,
            "subject");
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0) == 1,
            "subject");
}

// A certificate with a random serial, valid from an hour ago (clock skew) for a year.
CertPtr makeCertificate(EVP_PKEY* key, const char* commonName) {
    CertPtr cert(X509_new());
    require(cert != nullptr, "certificate");
    // Version value 2 means X.509 v3, the version that carries extensions.
    require(X509_set_version(cert.get(), 2) == 1, "version");
    BignumPtr serial(BN_new());
    // A positive serial of 120 random bits, within the 20-byte limit for certificate serials.
    require(serial && BN_rand(serial.get(), 120, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1, "serial");
    require(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())) != nullptr, "serial");
    require(X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) != nullptr, "validity");
    // Validity runs from 3600 seconds in the past to 365 days ahead of now.
    require(X509_gmtime_adj(X509_getm_notAfter(cert.get()), 365L * 24 * 3600) != nullptr, "validity");
    require(X509_set_pubkey(cert.get(), key) == 1, "public key");
    setSubjectName(cert.get(), commonName);
    return cert;
}

void sign(X509* cert, EVP_PKEY* issuerKey) {
    require(X509_sign(cert, issuerKey, EVP_sha256()) > 0, "signature");
}

std::string bioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The memory BIO's buffer is copied into the string here, before the caller frees the BIO.
    return std::string(data, size_t(size));
}

std::string certificatePem(X509* cert) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    require(bio && PEM_write_bio_X509(bio.get(), cert) == 1, "PEM");
    return bioText(bio.get());
}

std::string keyPem(EVP_PKEY* key) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    require(bio && PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "PEM");
    return bioText(bio.get());
}

void writeFile(const std::filesystem::path& path, const std::string& text, mode_t mode) {
    // The mode argument applies only when the file is created, hence the fchmod below.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) throw std::runtime_error("cannot write " + path.string());
    // An older file keeps its mode through O_TRUNC; set it again so a key never stays readable.
    bool ok = ::fchmod(fd, mode) == 0;
    size_t written = 0;
    // Loops over partial writes; a write returning 0 or an error stops the loop and fails.
    while (ok && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        ok = n > 0;
        if (ok) written += size_t(n);
    }
    // close runs even after a failed write, and a failing close also counts as failure.
    ok = ::close(fd) == 0 && ok;
    if (!ok) throw std::runtime_error("cannot write " + path.string());
}

std::optional<std::string> readSmallFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // Any read failure other than reaching the end of the file counts as unreadable.
    if (!in.good() && !in.eof()) return std::nullopt;
    return text.str();
}

CertPtr parseCertificate(const std::string& pem) {
    BioPtr bio(BIO_new_mem_buf(pem.data(), int(pem.size())));
    // A failed buffer or unparsable text gives a null pointer, which readUsable treats as
    // unusable.
    return CertPtr(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

KeyPtr parseKey(const std::string& pem) {
    BioPtr bio(BIO_new_mem_buf(pem.data(), int(pem.size())));
    return KeyPtr(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

bool validForAnotherDay(const X509* cert) {
    time_t tomorrow = time(nullptr) + 24 * 3600;
    // The notAfter time must lie more than 24 hours after now.
    return X509_cmp_time(X509_get0_notAfter(cert), &tomorrow) > 0;
}

// The server certificate chains to the authority alone and names the loopback address.
bool servesLoopback(X509* ca, X509* server) {
    StorePtr store(X509_STORE_new());
    StoreContextPtr ctx(X509_STORE_CTX_new());
    // The authority is the only trust anchor, so a server certificate from any other issuer fails.
    if (!store || !ctx || X509_STORE_add_cert(store.get(), ca) != 1) return false;
    if (X509_STORE_CTX_init(ctx.get(), store.get(), server, nullptr) != 1) return false;
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx.get());
    X509_VERIFY_PARAM_set_purpose(param, X509_PURPOSE_SSL_SERVER);
    // Verification also requires a server-purpose certificate whose names cover the address
    // 127.0.0.1.
    if (X509_VERIFY_PARAM_set1_ip_asc(param, "127.0.0.1") != 1) return false;
    return X509_verify_cert(ctx.get()) == 1;
}

}  // namespace

std::optional<Certificates> Certificates::readUsable(const std::filesystem::path& folder) {
    const auto caPem = readSmallFile(folder / "ca.pem");
    const auto serverPem = readSmallFile(folder / "server.pem");
    const auto keyPem = readSmallFile(folder / "server-key.pem");
    if (!caPem || !serverPem || !keyPem) return std::nullopt;
    const CertPtr ca = parseCertificate(*caPem);
    const CertPtr server = parseCertificate(*serverPem);
    const KeyPtr key = parseKey(*keyPem);
    if (!ca || !server || !key) return std::nullopt;
    if (X509_check_private_key(server.get(), key.get()) != 1) return std::nullopt;
    if (!validForAnotherDay(ca.get()) || !validForAnotherDay(server.get())) return std::nullopt;
    if (!servesLoopback(ca.get(), server.get())) return std::nullopt;
    // Clears errors queued by the OpenSSL calls above, so they don't linger for later OpenSSL
    // users on this thread.
    ERR_clear_error();
    return Certificates{*caPem, *serverPem, *keyPem};
}

Certificates keptOrNewCertificates(const std::filesystem::path& folder) {
    // A kept set is reused as is, so a client that already trusts its ca.pem keeps working across
    // restarts.
    if (auto kept = Certificates::readUsable(folder)) return *kept;
    // The fresh set is only returned here; storing it is left to writeTo.
    return makeThrowAwayCertificates();
}

Certificates makeThrowAwayCertificates() {
    KeyPtr caKey = makeKey();
    CertPtr ca = makeCertificate(caKey.get(), "Sandbox throw-away CA");
    // Self-signed: the issuer is its own subject, and it is signed with its own key below.
    require(X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get())) == 1, "issuer");
    // pathlen:0 lets this authority sign only end certificates, never another authority.
    addExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    addExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    sign(ca.get(), caKey.get());

    KeyPtr serverKey = makeKey();
    CertPtr server = makeCertificate(serverKey.get(), "localhost");
    // The server's issuer is the authority's subject, and it is signed with the authority's key at
    // the end.
    require(X509_set_issuer_name(server.get(), X509_get_subject_name(ca.get())) == 1, "issuer");
    addExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment");
    addExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    // Names both the IP address and localhost; readUsable later checks only the IP address.
    addExtension(server.get(), ca.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    addExtension(server.get(), ca.get(), NID_subject_key_identifier, "hash");
    addExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    sign(server.get(), caKey.get());

    // The authority's key is freed when this returns and never stored, so a fresh authority cannot
    // sign anything after this.
    return Certificates{certificatePem(ca.get()), certificatePem(server.get()), keyPem(serverKey.get())};
}

Certificates::Files Certificates::writeTo(const std::filesystem::path& folder) const {
    // Creates any missing parent folders too; a failure throws filesystem_error.
    std::filesystem::create_directories(folder);
    Files files{folder / "ca.pem", folder / "server.pem", folder / "server-key.pem"};
    // The certificates are world-readable at 0644, while the key file is limited to its owner at
    // 0600.
    writeFile(files.caCertificate, caCertificatePem, 0644);
    writeFile(files.serverCertificate, serverCertificatePem, 0644);
    writeFile(files.serverKey, serverKeyPem, 0600);
    return files;
}

}  // namespace sandbox
