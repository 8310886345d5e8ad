#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/file_descriptor.h"

namespace tarnwick {

enum class NetworkReachability { NotReachable = 0, CarrierDataNetwork = 1, LocalAreaNetwork = 2 };

/// Whether the device is on a network. Asking sends nothing and answers at once.
class Network {
public:
    /// A run on manual time is offline until told otherwise, so that it is the same on every machine.
    NetworkReachability Reachability() const;
    void SetReachability(NetworkReachability reachability) { _fixed = reachability; }

private:
    std::optional<NetworkReachability> _fixed;
};

/// Whether the name or address means this device, which is reachable without any network.
bool IsLoopbackHost(const std::string& host);

/// The 4 bytes of an IPv4 address or the 16 of an IPv6 one, as a certificate holds them; nothing for a host name.
std::optional<std::string> AddressBytes(const std::string& host);

/// Resolves a host name in the background. It may be dropped at any time without waiting.
class NameLookup {
public:
    explicit NameLookup(std::string host);

    bool IsDone() const;
    /// The IPv4 and IPv6 addresses as texts, best first; none when the lookup failed or is not done.
    std::vector<std::string> Addresses() const;

private:
    std::shared_future<std::vector<std::string>> _addresses;
};

/// Asks whether an address answers. It sends an echo request where the system permits one, and opens a TCP
/// connection as well, since many servers ignore echoes. The caller decides how long to wait.
class Ping {
public:
    explicit Ping(const std::string& address, int tcpPort = 443);

    /// True once the host has answered; never true for a host that cannot be reached.
    bool IsDone();

private:
    FileDescriptor _echo;
    FileDescriptor _connection;
    bool _answered = false;
};

}  // namespace tarnwick
