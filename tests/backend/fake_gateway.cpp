/*
 * Answers HTTP requests on the local machine as a small game backend with one player and one valid
 * token. A request reaches Handle, which logs it through Receive and then runs either a handler
 * that the test queued for that route or the built-in Answer. The test and the server work on the
 * same state from different threads, so a mutex guards it. SignIn and Store don't lock: Answer
 * calls them with the lock held.
 */
#include "backend/fake_gateway.h"

#include <algorithm>

#include "engine/platform/url.h"

namespace tarnwick {
namespace {

Json NewPlayer() {
    return Json::Parse(R"({"profile": {"properties": {}}, "inventory": []})");
}

}  // namespace

std::string FakeGateway::Received::Header(const std::string& name) const {
    // A missing header reads as empty, so callers can compare the result without a check of their
    // own.
    const auto header = Headers.find(name);
    return header == Headers.end() ? "" : header->second;
}

// The server keeps a handler bound to this object's address, so the gateway must stay where it was
// built.
FakeGateway::FakeGateway(const std::vector<TestCertificate>& certificates)
    : _player(NewPlayer()), _server(std::bind_front(&FakeGateway::Handle, this), certificates) {}

Json FakeGateway::Settings() const {
    const std::string gateway = "service.quillory-game-gateway.app.";
    // The type is written with its namespace because inside the class the plain name means the
    // method that gives the gateway's address. An address that can't be parsed throws here.
    const tarnwick::Url url = tarnwick::Url::Parse(Url()).value();
    Json settings;
    settings["client.vendric.app.BackendCommunicationEnabled"] = true;
    settings[gateway + "connect.default.Protocol"] = url.scheme;
    settings[gateway + "connect.default.HostId"] = url.host;
    // The port is given as text, like the timeouts below.
    settings[gateway + "connect.default.HostPort"] = std::to_string(url.port);
    settings[gateway + "connect.default.RootPath"] = "";
    settings[gateway + "data.default.ConnectTimeoutMs"] = "20000";
    settings[gateway + "data.default.RequestTimeoutMs"] = "20000";
    settings[gateway + "data.default.CertificatePinningInfo"] = Json::Array();
    return settings;
}

Json FakeGateway::Player() const {
    const std::lock_guard lock(_mutex);
    return _player;
}

void FakeGateway::SetPlayer(Json player) {
    const std::lock_guard lock(_mutex);
    _player = std::move(player);
}

// With no token, requests other than a sign-in get 401 until the next sign-in.
void FakeGateway::ExpireToken() {
    const std::lock_guard lock(_mutex);
    _token.clear();
}

void FakeGateway::Intercept(const std::string& route, const LoopbackServer::Handler& handler, int times) {
    const std::lock_guard lock(_mutex);
    // Adds the handler at the end, once for each time it is to be used. Queueing a 500 and then a
    // 200 for one route makes the first request fail and the second succeed.
    _interceptions[route].insert(_interceptions[route].end(), times, handler);
}

std::vector<FakeGateway::Received> FakeGateway::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

std::vector<std::string> FakeGateway::TakeRoutes() {
    const std::lock_guard lock(_mutex);
    // Empties the list of routes, so that the next call shows only what came since. The full log
    // behind Requests is left alone.
    return std::exchange(_routes, {});
}

void FakeGateway::Handle(const httplib::Request& request, httplib::Response& response) {
    // The route is the method, a space and the target, as in "GET /x". The target includes any
    // query, so a queued route must spell it out too.
    const Received received{request.method + " " + request.target, request.headers, request.body};
    // Receive has released the lock by now, so a queued handler may call the gateway's own methods
    // without a deadlock.
    if (const auto interception = Receive(received)) {
        interception(request, response);
    } else {
        Answer(received, response);
    }
}

LoopbackServer::Handler FakeGateway::Receive(const Received& request) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
    _routes.push_back(request.Route);
    // A route that nobody queued anything for gets an empty queue here, which means the same as
    // one that is used up.
    auto& waiting = _interceptions[request.Route];
    if (waiting.empty()) {
        return nullptr;
    }
    // Moved out first, because pop_front destroys the element.
    LoopbackServer::Handler handler = std::move(waiting.front());
    waiting.pop_front();
    return handler;
}

void FakeGateway::Answer(const Received& request, httplib::Response& response) {
    const std::lock_guard lock(_mutex);
    const Json body = request.Body.empty() ? Json() : Json::Parse(request.Body);
    // Comes before the check of the token, since a client that signs in has none yet.
    if (request.Route == "POST /player") {
        // The token check precedes the routes below it, so even an unknown route gives 401, not
        // 404, to a client without a valid token.
        response.body = SignIn().Dump();
    } else if (_token.empty() || request.Header("Authorization") != "bearer " + _token) {
        response.status = 401;
    } else if (request.Route == "PATCH /player") {
        Store(body["profile"], body["items_to_save"]);
        response.body = _player.Dump();
    } else if (request.Route == "PUT /player") {
        // Starts from an empty player, so the old inventory is gone. PATCH keeps the entries that
        // the request doesn't mention, and the two name their lists differently.
        _player = NewPlayer();
        Store(body["profile"], body["items"]);
        response.body = _player.Dump();
    } else if (request.Route == "DELETE /qa/reset") {
        // The token stays valid, so the client needn't sign in again.
        _player = NewPlayer();
    } else {
        response.status = 404;
    }
}

Json FakeGateway::SignIn() {
    // Counting the sessions makes the new token differ from the last one, which is refused from
    // here on.
    _token = kTokenPrefix + std::to_string(++_sessions);
    const Json signIn = Json::Parse(_requests.back().Body);
    Json answer = _player;
    answer["account"] =
        Json::Object{{"token", _token}, {"account_id", 7}, {"type", "guest"}, {"identifier", signIn["identifier"]}};
    return answer;
}

void FakeGateway::Store(const Json& profile, const Json& entries) {
    // The profile is replaced as a whole, while the inventory is merged by id. With 1 and 2
    // stored, an incoming 2 removes the old one and goes to the end, and a new 3 is simply added.
    // If an id comes twice in one request, the later entry stays.
    _player["profile"] = profile;
    Json::Array& inventory = _player["inventory"].Items();
    for (const Json& entry : entries.Items()) {
        std::erase_if(inventory, [&](const Json& stored) { return stored["id"] == entry["id"]; });
        inventory.push_back(entry);
    }
}

LoopbackServer::Handler Reply(int status, std::string body) {
    return [status, body = std::move(body)](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        // The body is copied, not moved, so the same reply can be given more than once.
        response.body = body;
    };
}

}  // namespace tarnwick
