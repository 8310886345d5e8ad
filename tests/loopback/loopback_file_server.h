#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "loopback/loopback_server.h"

namespace tarnwick {

/// A static file host on loopback, as a content or catalogue service is: it answers GET requests from a folder, or
/// from bodies put under a path, and can be told to be slow, to fail or to send damaged bytes.
///
///     LoopbackFileServer server;
///     server.Put("/bundle/a.bundle", "abc");
///     server.Delay("/bundle/a.bundle", 200ms);
///     Download download(server.Url("/bundle/a.bundle"));
class LoopbackFileServer {
public:
    /// Serves only what is put.
    LoopbackFileServer();
    /// Also serves the files of the folder, the path of a request being a path inside it.
    explicit LoopbackFileServer(std::filesystem::path folder);

    /// Answers this path with this body, in place of any file.
    void Put(const std::string& path, std::string body);
    void Remove(const std::string& path);
    /// Forgets every body, rule and count; the folder stays.
    void Clear();
    /// Waits that long before answering the path.
    void Delay(const std::string& path, std::chrono::milliseconds delay);
    /// Sends the body with its first byte changed, and of its original length.
    void Corrupt(const std::string& path, bool corrupt = true);
    /// Answers the next `times` requests for the path with this status and no body.
    void Fail(const std::string& path, int times = 1, int status = 500);

    /// How many requests have arrived for the path, whatever the answer.
    int Requests(const std::string& path) const;
    int Port() const { return _server.Port(); }
    /// An address under "http://localhost" and the server's port.
    std::string Url(const std::string& path = "") const { return _server.Url(path); }

private:
    struct Rule {
        std::optional<std::string> body;
        std::chrono::milliseconds delay{0};
        bool corrupt = false;
        int failures = 0;
        int failureStatus = 500;
        int requests = 0;
    };

    void Answer(const httplib::Request& request, httplib::Response& response);
    std::optional<std::string> ReadFile(const std::string& path) const;

    std::optional<std::filesystem::path> _folder;
    mutable std::mutex _mutex;
    std::map<std::string, Rule> _rules;
    // Last, so that it stops answering before the rules go.
    LoopbackServer _server;
};

}  // namespace tarnwick
