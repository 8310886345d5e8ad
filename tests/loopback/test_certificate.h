#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace tarnwick {

/// A certificate with its key, made on the spot and valid for a day.
class TestCertificate {
public:
    /// A self-signed root.
    static TestCertificate Authority(const std::string& name);
    /// A server's certificate for one host name, which its subject names too unless it is given another name.
    TestCertificate Issue(const std::string& host, const std::string& subjectName = "") const;
    /// A server's certificate with the alternative names written as "IP:127.0.0.1,DNS:localhost".
    TestCertificate IssueFor(const std::string& alternativeNames, const std::string& subjectName) const;

    std::string Pem() const;
    /// The DER encoding of its SubjectPublicKeyInfo.
    std::string PublicKeyInfo() const;

    X509* Handle() const { return _certificate.get(); }
    EVP_PKEY* Key() const { return _key.get(); }

private:
    explicit TestCertificate(const std::string& name);
    void Sign(const TestCertificate& issuer, int extension, const std::string& value);

    std::shared_ptr<EVP_PKEY> _key;
    std::shared_ptr<X509> _certificate;
};

}  // namespace tarnwick
