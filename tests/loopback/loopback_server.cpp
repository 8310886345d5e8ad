#include "loopback/loopback_server.h"

namespace tarnwick {
namespace {

/// The server's pool of threads, which is handed each connection that it accepts.
class CountingPool : public httplib::ThreadPool {
public:
    explicit CountingPool(std::atomic<int>& connections)
        : ThreadPool(CPPHTTPLIB_THREAD_POOL_COUNT), _connections(connections) {}

    // Called once for each accepted connection and not for each request, so several requests over
    // a kept-alive connection count as one.
    void enqueue(std::function<void()> task) override {
        ++_connections;
        ThreadPool::enqueue(std::move(task));
    }

private:
    std::atomic<int>& _connections;
};

std::unique_ptr<httplib::Server> MakeServer(const std::vector<TestCertificate>& certificates) {
    if (certificates.empty()) {
        return std::make_unique<httplib::Server>();
    }
    auto server = std::make_unique<httplib::SSLServer>(certificates.front().Handle(), certificates.front().Key());
    for (auto extra = certificates.begin() + 1; extra != certificates.end(); ++extra) {
        // The add1 form takes its own reference, so the context and the certificate object each
        // release theirs.
        SSL_CTX_add1_chain_cert(server->ssl_context(), extra->Handle());
    }
    return server;
}

}  // namespace

// The port is bound while the members are initialised, after the server exists, so the address is
// known before listening starts.
LoopbackServer::LoopbackServer(const Handler& handler, const std::vector<TestCertificate>& certificates)
    : _server(MakeServer(certificates)),
      _scheme(certificates.empty() ? "http" : "https"),
      _port(_server->bind_to_any_port("127.0.0.1")) {
    // Thrown before the thread starts, so there is nothing to join.
    if (_port < 0) {
        throw std::runtime_error("No loopback port is free");
    }
    // Has to be set before listening begins, as the server makes its pool at that point and owns
    // it.
    _server->new_task_queue = [this] { return new CountingPool(_connections); };
    _server->Get(".*", handler).Post(".*", handler).Put(".*", handler).Patch(".*", handler).Delete(".*", handler);
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A server that is not running yet would miss the order to stop.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    _server->stop();
    // The thread leaves its listening call only after the stop, and destroying it unjoined would
    // end the program.
    _thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return _scheme + "://localhost:" + std::to_string(_port) + path;
}

}  // namespace tarnwick
