/*
 * Judges the connection in two stages: first by the kind of network the device is on, then, if
 * backend communication is enabled, by looking up a host and pinging it. The probe runs as a
 * routine, and both ways end in Report, which dispatches one of the two signals.
 */
#include "backend/network/connection_utility.h"

#include "config/build_info.h"
#include "engine/engine.h"
#include "engine/platform/network.h"
#include "engine/platform/url.h"
#include "frame/services/runners.h"

namespace tarnwick {
namespace {

constexpr int kHttpsPort = 443;

/// Its host is empty when the configured address is unusable.
Url GatewayUrl() {
    return Url::Parse(BuildInfo::ServiceAppBasedConnectRootUrl(ServiceId::QuilloryGameGateway, ConfiguredItem::app))
        .value_or(Url());
}

Url ProbeTarget() {
    std::string host = BuildInfo::GetString("client.vendric.app.NetworkProbeHost", "");
    // A configured probe host is tried on the HTTPS port, while the gateway keeps the host and
    // port of its own address.
    return host.empty() ? GatewayUrl() : Url{.host = std::move(host), .port = kHttpsPort};
}

NetworkReachability Reachability() {
    // A gateway on this device needs no network, so it counts as a local one and passes even when
    // carrier data is not allowed.
    const bool isGatewayLocal = BuildInfo::BackendCommunicationEnabled() && IsLoopbackHost(GatewayUrl().host);
    return isGatewayLocal ? NetworkReachability::LocalAreaNetwork : Engine::Get<Network>().Reachability();
}

}  // namespace

bool ConnectionUtility::TestConnection() const {
    return Reachability() != NetworkReachability::NotReachable;
}

void ConnectionUtility::CheckNetworkConnection(float timeout, bool allowCarrierDataNetwork) {
    const NetworkReachability reachability = Reachability();
    const bool isSuitable = reachability == NetworkReachability::LocalAreaNetwork ||
                            (reachability == NetworkReachability::CarrierDataNetwork && allowCarrierDataNetwork);
    if (isSuitable && BuildInfo::BackendCommunicationEnabled()) {
        const Url target = ProbeTarget();
        _routineRunner->StartRoutine(Probe(target.host, target.port, timeout));
    } else {
        // Reached on an unsuitable network, or with communication switched off. The signal then
        // fires before this call returns.
        Report(isSuitable);
    }
}

Routine ConnectionUtility::Probe(std::string pingHostname, int port, float timeout) {
    // One deadline covers both waits: with a timeout of 3 seconds, a lookup that takes 2 leaves 1
    // for the ping.
    const double deadline = Engine::Time().unscaledTime + timeout;
    const auto isLate = [deadline] { return Engine::Time().unscaledTime >= deadline; };

    const NameLookup lookup(std::move(pingHostname));
    co_await Until([&] { return lookup.IsDone() || isLate(); });
    const std::vector<std::string> hostAddresses = lookup.Addresses();
    // No address means no host to ping, so the check ends as bad.
    if (hostAddresses.empty()) {
        Report(false);
        co_return;
    }

    Ping ping(hostAddresses.front(), port);
    co_await Until([&] { return ping.IsDone() || isLate(); });
    // Still not done means that the deadline ended the wait.
    Report(ping.IsDone());
}

void ConnectionUtility::Report(bool isGood) {
    (isGood ? GoodInternetConnection : BadInternetConnection).Dispatch();
}

}  // namespace tarnwick
