#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/http.h"

namespace tarnwick {

/// The gateway's own certificate rules, applied on top of standard validation. It may be called on any thread.
class PinnedCertificateVerifyer {
public:
    /// A pin is the `ComputeHashString` of a public key, in either letter case. Without pins any key is accepted.
    PinnedCertificateVerifyer(std::vector<std::string> pinset, bool checkIfExpired);

    /// Takes the validated chain, the server's certificate first: anybody can send a pinned certificate along.
    /// A host that is an IPv4 or IPv6 address is named only by an address among the alternative names, of the same
    /// bytes. A refusal logs one error.
    bool IsValid(const std::string& host, const std::vector<Certificate>& chain) const;

    /// Whether any of the values, those of a subject or a certificate's DNS names, names the host. A "*" stands for
    /// letters, digits and hyphens, never a dot. Letters compare in either case.
    static bool IsSubjectValid(std::string_view expectedHost, const std::vector<std::string>& subjectValues);
    /// SHA-256, in lower-case hexadecimal.
    static std::string ComputeHashString(std::string_view bytes);

private:
    bool IsPinned(const Certificate& certificate) const;

    std::vector<std::string> _pinset;
    bool _checkIfExpired;
};

}  // namespace tarnwick
