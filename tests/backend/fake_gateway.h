#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/reflect/json.h"
#include "loopback/loopback_server.h"

namespace tarnwick {

/// A game gateway on loopback that keeps one player. A route is named like "PATCH /player".
class FakeGateway {
public:
    /// Every token begins with this.
    static constexpr const char* kTokenPrefix = "s3cret-token-";

    /// One request as it arrived.
    struct Received {
        std::string Route;
        httplib::Headers Headers;
        std::string Body;

        /// Empty if it was not sent.
        std::string Header(const std::string& name) const;
    };

    explicit FakeGateway(const std::vector<TestCertificate>& certificates = {});

    /// The build settings that point a game at this gateway.
    Json Settings() const;
    std::string Url() const { return _server.Url(); }

    /// What is stored: an object with "profile" and "inventory".
    Json Player() const;
    void SetPlayer(Json player);
    /// Answers 401 until the player signs in again.
    void ExpireToken();
    /// Lets `handler` answer the next requests of the route.
    void Intercept(const std::string& route, const LoopbackServer::Handler& handler, int times = 1);

    std::vector<Received> Requests() const;
    /// The routes asked for since the last call.
    std::vector<std::string> TakeRoutes();

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    LoopbackServer::Handler Receive(const Received& request);
    void Answer(const Received& request, httplib::Response& response);
    Json SignIn();
    void Store(const Json& profile, const Json& entries);

    mutable std::mutex _mutex;
    Json _player;
    int _sessions = 0;
    std::string _token;
    std::map<std::string, std::deque<LoopbackServer::Handler>> _interceptions;
    std::vector<Received> _requests;
    std::vector<std::string> _routes;
    /// Last, so that it stops before the rest goes.
    LoopbackServer _server;
};

/// A handler that gives this answer, whatever the request.
LoopbackServer::Handler Reply(int status, std::string body = "");

}  // namespace tarnwick
