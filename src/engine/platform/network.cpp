/*
 * Answers questions about the network without blocking the frame: what kind of link is up, what
 * addresses a name has, and whether an address responds. Name resolution blocks, so it runs on a
 * thread of its own and hands its result over through a future. A ping works on non-blocking
 * sockets that its owner polls with IsDone. NameLookup yields addresses as numeric text, the form
 * that Ping needs.
 */
#include "engine/platform/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <thread>

#include "engine/engine.h"

namespace tarnwick {
namespace {

using AddressList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

// The system lists an interface once per address, and an entry may have no address at all. Only
// IPv4 and IPv6 entries count, so a link that is up but has no IP address is not reachable.
NetworkReachability ReachabilityThrough(const ifaddrs& interface) {
    const bool isConnected = (interface.ifa_flags & IFF_RUNNING) != 0 && (interface.ifa_flags & IFF_LOOPBACK) == 0;
    const int family = interface.ifa_addr != nullptr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    if (!isConnected || (family != AF_INET && family != AF_INET6)) {
        return NetworkReachability::NotReachable;
    }
    // Linux names mobile broadband interfaces with this prefix, as in wwan0, while Wi-Fi ones
    // start with "wl".
    const bool isModem = std::string_view(interface.ifa_name).starts_with("ww");
    return isModem ? NetworkReachability::CarrierDataNetwork : NetworkReachability::LocalAreaNetwork;
}

NetworkReachability SystemReachability() {
    auto best = NetworkReachability::NotReachable;
    if (ifaddrs* interfaces = nullptr; ::getifaddrs(&interfaces) == 0) {
        for (const ifaddrs* interface = interfaces; interface != nullptr; interface = interface->ifa_next) {
            // Relies on the order of the enumeration's values: with a modem (1) and a cable (2)
            // both up, the local network wins.
            best = std::max(best, ReachabilityThrough(*interface));
        }
        ::freeifaddrs(interfaces);
    }
    return best;
}

AddressList Resolve(const std::string& host, int port, int flags) {
    // Asking for stream sockets gives one entry per address instead of one for each socket type.
    // The family is left open, so IPv4 and IPv6 both come back. A failure gives a null list.
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const bool resolved = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0;
    return {resolved ? found : nullptr, ::freeaddrinfo};
}

std::vector<std::string> LookUp(const std::string& host) {
    std::vector<std::string> addresses;
    const AddressList found = Resolve(host, 0, 0);
    for (const addrinfo* entry = found.get(); entry != nullptr; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        // NI_NUMERICHOST writes the address in digits and asks no name server. An entry that
        // cannot be written is left out.
        if (::getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) ==
            0) {
            addresses.emplace_back(text.data());
        }
    }
    return addresses;
}

// A datagram ICMP socket needs no raw socket privilege, but the system may still refuse it. The
// socket is then empty, and the ping rests on its TCP connection. Connecting it limits what it
// receives to the target.
FileDescriptor SendEcho(const addrinfo& target) {
    const bool isV6 = target.ai_family == AF_INET6;
    const int protocol = isV6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP};
    FileDescriptor echo(::socket(target.ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol));
    // The kernel fills in the identifier and the checksum.
    const std::array<unsigned char, 8> request{static_cast<unsigned char>(isV6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO)};
    if (echo && ::connect(echo.Get(), target.ai_addr, target.ai_addrlen) == 0) {
        ::send(echo.Get(), request.data(), request.size(), MSG_NOSIGNAL);
    }
    return echo;
}

bool HasEchoReply(const FileDescriptor& echo) {
    char type = 0;
    // The socket does not block, so with no reply yet recv fails at once and this is false. One
    // byte is enough to show that a reply came.
    return echo && ::recv(echo.Get(), &type, 1, 0) > 0;
}

/// A refusal comes from the host, so it is an answer too.
bool IsAnswer(int connectError) {
    return connectError == 0 || connectError == ECONNREFUSED;
}

}  // namespace

NetworkReachability Network::Reachability() const {
    if (_fixed) {
        return *_fixed;
    }
    return Engine::Options().manual ? NetworkReachability::NotReachable : SystemReachability();
}

bool IsLoopbackHost(const std::string& host) {
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "::1";
}

std::optional<std::string> AddressBytes(const std::string& host) {
    std::array<char, sizeof(in6_addr)> bytes{};
    if (::inet_pton(AF_INET, host.c_str(), bytes.data()) == 1) {
        return std::string(bytes.data(), sizeof(in_addr));
    }
    if (::inet_pton(AF_INET6, host.c_str(), bytes.data()) == 1) {
        return std::string(bytes.data(), bytes.size());
    }
    return std::nullopt;
}

NameLookup::NameLookup(std::string host) {
    std::packaged_task<std::vector<std::string>()> lookup([host = std::move(host)] { return LookUp(host); });
    // The future must be taken before the task moves into the thread. The thread owns the host and
    // the task, so it needs nothing from this object, and dropping a packaged task's future does
    // not wait as one from std::async would.
    _addresses = lookup.get_future();
    // The resolver cannot be interrupted and may take half a minute; neither a time-out nor quitting waits for it.
    std::thread(std::move(lookup)).detach();
}

bool NameLookup::IsDone() const {
    return _addresses.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<std::string> NameLookup::Addresses() const {
    // Getting the result early would block until the resolver returns, so readiness is checked
    // first.
    return IsDone() ? _addresses.get() : std::vector<std::string>();
}

Ping::Ping(const std::string& address, int tcpPort) {
    // Only an address in digits is accepted, so no name lookup can hold up the constructor. For
    // other text both sockets stay empty and IsDone stays false.
    const AddressList target = Resolve(address, tcpPort, AI_NUMERICHOST);
    if (!target) {
        return;
    }
    _echo = SendEcho(*target);
    FileDescriptor connection(::socket(target->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // A non-blocking connect usually reports EINPROGRESS and finishes later. Only then is the
    // socket kept for IsDone to poll; an outcome known at once, such as a refusal, is judged here
    // and the socket closed.
    const int error = ::connect(connection.Get(), target->ai_addr, target->ai_addrlen) == 0 ? 0 : errno;
    _answered = IsAnswer(error);
    if (error == EINPROGRESS) {
        _connection = std::move(connection);
    }
}

bool Ping::IsDone() {
    // The socket turns writable when the attempt ends, whether it succeeded or failed; SO_ERROR
    // tells which.
    if (pollfd request{.fd = _connection.Get(), .events = POLLOUT}; _connection && ::poll(&request, 1, 0) > 0) {
        int error = 0;
        socklen_t size = sizeof error;
        _answered |= ::getsockopt(_connection.Get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && IsAnswer(error);
        // Reading SO_ERROR also clears it. A second read after a time-out would give 0 and pass
        // for an answer, so the socket is dropped after the first.
        _connection = FileDescriptor();
    }
    _answered = _answered || HasEchoReply(_echo);
    return _answered;
}

}  // namespace tarnwick
