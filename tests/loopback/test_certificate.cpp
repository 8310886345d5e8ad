/*
 * Makes P-256 keys and X.509 certificates in memory with OpenSSL. The constructor fills in
 * everything but the issuer and the signature, which Sign adds, so the public ways to get a
 * certificate all go through Sign. An authority signs itself and then issues certificates for
 * servers.
 */
#include "loopback/test_certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace tarnwick {
namespace {

constexpr long kDaySeconds = 86400;

// Collects what an OpenSSL writer puts into a memory buffer. The bytes belong to that buffer, so
// they are copied before it is freed, and by length, since DER may contain zeros.
template <class Write>
std::string Written(Write write) {
    const std::shared_ptr<BIO> buffer(BIO_new(BIO_s_mem()), BIO_free);
    write(buffer.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &bytes);
    return {bytes, static_cast<std::size_t>(size)};
}

}  // namespace

TestCertificate::TestCertificate(const std::string& name)
    : _key(EVP_EC_gen("P-256"), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
    X509_set_version(Handle(), X509_VERSION_3);
    // Starts a day in the past, so a clock that is slightly behind does not find the certificate
    // not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(Handle()), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(Handle()), kDaySeconds);
    X509_set_pubkey(Handle(), Key());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(Handle()), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
}

TestCertificate TestCertificate::Authority(const std::string& name) {
    TestCertificate root(name);
    // Being its own issuer makes subject and issuer equal and signs with its own key. Without
    // CA:TRUE, clients would not accept it as the issuer of others.
    root.Sign(root, NID_basic_constraints, "critical,CA:TRUE");
    return root;
}

TestCertificate TestCertificate::Issue(const std::string& host, const std::string& subjectName) const {
    // Issue("a.test") asks for the alternative name "DNS:a.test" and the subject "a.test". Giving
    // another subject lets a test tell which of the two names a client checks.
    return IssueFor("DNS:" + host, subjectName.empty() ? host : subjectName);
}

TestCertificate TestCertificate::IssueFor(const std::string& alternativeNames, const std::string& subjectName) const {
    TestCertificate server(subjectName);
    server.Sign(*this, NID_subject_alt_name, alternativeNames);
    return server;
}

// The signature covers the extension and the issuer's name, so signing must come last; a later
// change would invalidate it.
void TestCertificate::Sign(const TestCertificate& issuer, int extension, const std::string& value) {
    const std::shared_ptr<X509_EXTENSION> added(X509V3_EXT_conf_nid(nullptr, nullptr, extension, value.c_str()),
                                                X509_EXTENSION_free);
    // OpenSSL adds a copy, so the extension made here is still freed here.
    X509_add_ext(Handle(), added.get(), -1);
    X509_set_issuer_name(Handle(), X509_get_subject_name(issuer.Handle()));
    X509_sign(Handle(), issuer.Key(), EVP_sha256());
}

std::string TestCertificate::Pem() const {
    return Written([&](BIO* buffer) { PEM_write_bio_X509(buffer, Handle()); });
}

std::string TestCertificate::PublicKeyInfo() const {
    return Written([&](BIO* buffer) { i2d_PUBKEY_bio(buffer, Key()); });
}

}  // namespace tarnwick
