#include "Sandbox/src/Certificates.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

namespace {

struct Free {
    void operator()(X509* p) const { X509_free(p); }
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509_STORE* p) const { X509_STORE_free(p); }
    void operator()(X509_STORE_CTX* p) const { X509_STORE_CTX_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
};

// Yields a null pointer when the text is not a PEM certificate, which later makes verification or
// the key check fail.
std::unique_ptr<X509, Free> readCertificate(const std::string& pem) {
    std::unique_ptr<BIO, Free> bio(BIO_new_mem_buf(pem.data(), int(pem.size())));
    return std::unique_ptr<X509, Free>(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

// Verifies the server certificate against the authority alone, for a host name or an address.
bool verifies(const sandbox::Certificates& certs, const sandbox::Certificates& authority, const char* host) {
    auto ca = readCertificate(authority.caCertificatePem);
    auto server = readCertificate(certs.serverCertificatePem);
    // The store holds only the given authority, so the server certificate verifies only if that
    // authority signed it.
    std::unique_ptr<X509_STORE, Free> store(X509_STORE_new());
    X509_STORE_add_cert(store.get(), ca.get());
    // Declared after the store so it is destroyed first, while the store it was initialised with
    // still exists.
    std::unique_ptr<X509_STORE_CTX, Free> ctx(X509_STORE_CTX_new());
    X509_STORE_CTX_init(ctx.get(), store.get(), server.get(), nullptr);
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx.get());
    X509_VERIFY_PARAM_set_purpose(param, X509_PURPOSE_SSL_SERVER);
    if (X509_VERIFY_PARAM_set1_ip_asc(param, host) != 1) X509_VERIFY_PARAM_set1_host(param, host, 0);
    // Anything but 1, including a negative error, counts as not verifying.
    return X509_verify_cert(ctx.get()) == 1;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(CertificatesTest, ServerCertificateVerifiesForLoopbackNamesOnlyAndOnlyAgainstItsOwnAuthority) {
    const auto certs = sandbox::makeThrowAwayCertificates();
    const auto other = sandbox::makeThrowAwayCertificates();
    EXPECT_TRUE(verifies(certs, certs, "127.0.0.1"));
    EXPECT_TRUE(verifies(certs, certs, "localhost"));
    // A neighbouring loopback address and an outside host must both fail, so only the named
    // loopback entries pass.
    EXPECT_FALSE(verifies(certs, certs, "127.0.0.2"));
    EXPECT_FALSE(verifies(certs, certs, "example.com"));
    EXPECT_FALSE(verifies(certs, other, "127.0.0.1"));

    auto server = readCertificate(certs.serverCertificatePem);
    std::unique_ptr<BIO, Free> bio(
        BIO_new_mem_buf(certs.serverKeyPem.data(), int(certs.serverKeyPem.size())));
    std::unique_ptr<EVP_PKEY, Free> key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    ASSERT_TRUE(key);
    // 1 means the private key is the pair of the certificate's public key.
    EXPECT_EQ(X509_check_private_key(server.get(), key.get()), 1);
}

TEST(CertificatesTest, WritesThePemFilesWithAnOwnerOnlyKey) {
    // The process id keeps concurrent runs from sharing a folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("certificates-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto certs = sandbox::makeThrowAwayCertificates();
    // A key file left readable by an earlier run must not stay readable.
    std::filesystem::create_directories(folder);
    // A stale key file with every permission bit set shows that writing narrows an existing file's
    // mode, not just that new files start owner-only.
    std::ofstream(folder / "server-key.pem") << "old";
    std::filesystem::permissions(folder / "server-key.pem", std::filesystem::perms::all);

    const auto files = certs.writeTo(folder);
    EXPECT_EQ(readFile(files.caCertificate), certs.caCertificatePem);
    EXPECT_EQ(readFile(files.serverCertificate), certs.serverCertificatePem);
    EXPECT_EQ(readFile(files.serverKey), certs.serverKeyPem);
    struct stat info {};
    ASSERT_EQ(::stat(files.serverKey.c_str(), &info), 0);
    // Masking drops the file-type bits, leaving only the permission bits to compare.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::filesystem::remove_all(folder);
}

TEST(CertificatesTest, KeptFilesAreReadBackOnlyWhileTheyStillServe) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("certificates-kept-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // An absent folder reads back as nothing.
    EXPECT_FALSE(sandbox::Certificates::readUsable(folder)) << "nothing kept yet";

    const auto certs = sandbox::makeThrowAwayCertificates();
    const auto other = sandbox::makeThrowAwayCertificates();
    certs.writeTo(folder);
    const auto kept = sandbox::Certificates::readUsable(folder);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->caCertificatePem, certs.caCertificatePem);
    EXPECT_EQ(kept->serverCertificatePem, certs.serverCertificatePem);
    EXPECT_EQ(sandbox::keptOrNewCertificates(folder).caCertificatePem, certs.caCertificatePem);

    // Each mix that no longer serves is refused: another authority, another key, a lost file.
    const std::vector<sandbox::Certificates> broken = {
        {other.caCertificatePem, certs.serverCertificatePem, certs.serverKeyPem},
        {certs.caCertificatePem, certs.serverCertificatePem, other.serverKeyPem},
        {certs.caCertificatePem, "not a certificate", certs.serverKeyPem},
    };
    // Each broken set overwrites the good files; the kept-or-new call must then give a different
    // authority rather than the first one.
    for (size_t i = 0; i < broken.size(); ++i) {
        broken[i].writeTo(folder);
        EXPECT_FALSE(sandbox::Certificates::readUsable(folder)) << i;
        EXPECT_NE(sandbox::keptOrNewCertificates(folder).caCertificatePem, certs.caCertificatePem) << i;
    }
    certs.writeTo(folder);
    // A usable set written afresh, then one file removed, shows a missing file is refused too.
    std::filesystem::remove(folder / "server.pem");
    EXPECT_FALSE(sandbox::Certificates::readUsable(folder));
    std::filesystem::remove_all(folder);
}
