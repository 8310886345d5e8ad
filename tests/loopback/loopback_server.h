#pragma once

#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "loopback/test_certificate.h"

namespace tarnwick {

/// A web server on a free loopback port that answers every request with one handler, on its own threads.
class LoopbackServer {
public:
    using Handler = httplib::Server::Handler;

    /// With certificates it speaks TLS: the first is its own, and the others are sent along.
    explicit LoopbackServer(const Handler& handler, const std::vector<TestCertificate>& certificates = {});
    ~LoopbackServer();

    int Port() const { return _port; }
    /// How many connections it has accepted, whether or not a request came over them.
    int Connections() const { return _connections; }
    /// An address under the host name "localhost".
    std::string Url(const std::string& path = "") const;

private:
    // Before the server, which counts into it until it stops.
    std::atomic<int> _connections = 0;
    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    int _port;
    std::thread _thread;
};

}  // namespace tarnwick
