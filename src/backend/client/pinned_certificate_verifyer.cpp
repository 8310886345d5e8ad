#include "backend/client/pinned_certificate_verifyer.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/network.h"

namespace tarnwick {
namespace {

// Host names and pins are ASCII, whose letters must not follow the process locale: in a Turkish one "I" is not the
// capital of "i".
char AsciiLower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool IsSameLetter(char a, char b) {
    return AsciiLower(a) == AsciiLower(b);
}

bool IsLabelCharacter(char character) {
    const char lower = AsciiLower(character);
    return (lower >= 'a' && lower <= 'z') || (character >= '0' && character <= '9') || character == '-';
}

bool Matches(std::string_view host, std::string_view pattern) {
    // covered[n]: the pattern so far can stand for the host's first n characters.
    std::vector<bool> covered(host.size() + 1);
    covered[0] = true;
    for (const char wanted : pattern) {
        std::vector<bool> next(covered.size());
        for (std::size_t i = 0; i < host.size(); ++i) {
            next[i + 1] = wanted == '*' ? (covered[i] || next[i]) && IsLabelCharacter(host[i])
                                        : covered[i] && IsSameLetter(host[i], wanted);
        }
        covered = std::move(next);
    }
    return covered.back();
}

/// An address is named only by an address entry of the same bytes, never by a name or a wildcard such as "*.0.0.1"
/// that happens to read like it.
bool NamesHost(const Certificate& certificate, const std::string& host) {
    if (const std::optional<std::string> address = AddressBytes(host)) {
        return std::ranges::find(certificate.ipAddresses, *address) != certificate.ipAddresses.end();
    }
    return PinnedCertificateVerifyer::IsSubjectValid(host, certificate.subjectValues) ||
           PinnedCertificateVerifyer::IsSubjectValid(host, certificate.dnsNames);
}

bool HasExpired(const Certificate& certificate) {
    return certificate.notAfter < std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

bool Refuse(std::string_view reason) {
    Log::Error("[PinnedCertificateVerifyer] {}", reason);
    return false;
}

}  // namespace

PinnedCertificateVerifyer::PinnedCertificateVerifyer(std::vector<std::string> pinset, bool checkIfExpired)
    : _pinset(std::move(pinset)), _checkIfExpired(checkIfExpired) {}

bool PinnedCertificateVerifyer::IsValid(const std::string& host, const std::vector<Certificate>& chain) const {
    if (chain.empty()) {
        return Refuse("No backend certificate to validate.");
    }
    // Certificates are commonly issued with the host among their alternative names alone.
    if (!NamesHost(chain.front(), host) || (_checkIfExpired && std::ranges::any_of(chain, HasExpired))) {
        return Refuse("Certificate host does not match the target host.");
    }
    if (!_pinset.empty() && std::ranges::none_of(chain, [this](const Certificate& link) { return IsPinned(link); })) {
        return Refuse(
            "Cannot validate backend certificate; it doesn't match any of the CertificatePinningInfo values. See "
            "client configuration for this value and either leave it empty, or make sure one of the values matches "
            "the certificate public key hash. Use the Backend > Certificate Pinning editor to compute the "
            "certificate public key hash.");
    }
    return true;
}

bool PinnedCertificateVerifyer::IsSubjectValid(std::string_view expectedHost,
                                               const std::vector<std::string>& subjectValues) {
    return std::ranges::any_of(subjectValues, [&](const std::string& value) { return Matches(expectedHost, value); });
}

std::string PinnedCertificateVerifyer::ComputeHashString(std::string_view bytes) {
    return ToHex(Sha256(bytes));
}

bool PinnedCertificateVerifyer::IsPinned(const Certificate& certificate) const {
    const std::string hash = ComputeHashString(certificate.publicKeyInfo);
    return std::ranges::any_of(_pinset,
                               [&](const std::string& pin) { return std::ranges::equal(pin, hash, IsSameLetter); });
}

}  // namespace tarnwick
