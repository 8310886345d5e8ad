/*
 * Copies what is needed of each certificate in a validated OpenSSL chain into plain `Certificate`
 * values, which do not depend on the validation context afterwards. `ValidatedChain` walks the
 * chain and calls one helper for each kind of data. Helpers that make OpenSSL allocate a buffer
 * hand it to `TakeBytes`, which copies and frees it.
 */
#include "engine/platform/certificate_chain.h"

#include <openssl/x509v3.h>

#include <ctime>
#include <memory>

namespace tarnwick {
namespace {

// Takes over a buffer that OpenSSL allocated. A negative length is how OpenSSL reports a failed
// conversion, and it ends the whole chain with an exception.
std::string TakeBytes(unsigned char* bytes, int length) {
    if (length < 0) {
        throw std::runtime_error("Unreadable certificate");
    }
    std::string copy(bytes, bytes + length);
    OPENSSL_free(bytes);
    return copy;
}

std::vector<std::string> SubjectValues(const X509* certificate) {
    std::vector<std::string> values;
    const X509_NAME* subject = X509_get_subject_name(certificate);
    for (int index = 0; index < X509_NAME_entry_count(subject); ++index) {
        unsigned char* text = nullptr;
        const int length = ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index)));
        values.push_back(TakeBytes(text, length));
    }
    return values;
}

/// The DNS names and the addresses among the alternative names, each kind in the extension's order.
struct AlternativeNames {
    std::vector<std::string> dnsNames;
    std::vector<std::string> ipAddresses;
};

// Copies by length, not up to a zero byte, because an address is raw bytes: four for IPv4, sixteen
// for IPv6.
std::string TextOf(const ASN1_STRING* text) {
    return {reinterpret_cast<const char*>(ASN1_STRING_get0_data(text)),
            static_cast<std::size_t>(ASN1_STRING_length(text))};
}

AlternativeNames AlternativeNamesOf(const X509* certificate) {
    AlternativeNames names;
    // The decoded list belongs to the caller, hence the deleter. Without the extension it is null,
    // whose count is -1, so the loop does not run.
    const std::unique_ptr<GENERAL_NAMES, void (*)(GENERAL_NAMES*)> alternatives(
        static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr)),
        GENERAL_NAMES_free);
    for (int index = 0; index < sk_GENERAL_NAME_num(alternatives.get()); ++index) {
        const GENERAL_NAME* name = sk_GENERAL_NAME_value(alternatives.get(), index);
        if (name->type == GEN_DNS) {
            names.dnsNames.push_back(TextOf(name->d.dNSName));
        } else if (name->type == GEN_IPADD) {
            names.ipAddresses.push_back(TextOf(name->d.iPAddress));
        }
    }
    return names;
}

std::string PublicKeyInfo(const X509* certificate) {
    unsigned char* der = nullptr;
    // A null `der` tells OpenSSL to allocate the buffer itself.
    const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), &der);
    return TakeBytes(der, length);
}

std::chrono::sys_seconds NotAfter(const X509* certificate) {
    std::tm calendar{};
    ASN1_TIME_to_tm(X509_get0_notAfter(certificate), &calendar);
    // `timegm` reads the fields as UTC; `mktime` would shift the expiry by the local offset.
    return std::chrono::sys_seconds(std::chrono::seconds(::timegm(&calendar)));
}

}  // namespace

std::vector<Certificate> ValidatedChain(X509_STORE_CTX* validation) {
    std::vector<Certificate> chain;
    // Borrowed from the context, so it must not be freed here.
    const auto* certificates = X509_STORE_CTX_get0_chain(validation);
    for (int index = 0; index < sk_X509_num(certificates); ++index) {
        const X509* certificate = sk_X509_value(certificates, index);
        AlternativeNames alternatives = AlternativeNamesOf(certificate);
        chain.push_back({SubjectValues(certificate), PublicKeyInfo(certificate), NotAfter(certificate),
                         std::move(alternatives.dnsNames), std::move(alternatives.ipAddresses)});
    }
    return chain;
}

}  // namespace tarnwick
