/*
 * Answers each request from a rule kept for its path, and falls back to a file of the folder when
 * the rule has no body. Tests change the rules from their own thread while the server's threads
 * read them, so both sides take the mutex. A request copies what it needs under the lock and does
 * its waiting and sending outside it.
 */
#include "loopback/loopback_file_server.h"

#include <algorithm>
#include <thread>

#include "engine/platform/files.h"

namespace tarnwick {

LoopbackFileServer::LoopbackFileServer()
    : _server([this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); }) {}

LoopbackFileServer::LoopbackFileServer(std::filesystem::path folder) : LoopbackFileServer() {
    _folder = std::move(folder);
}

void LoopbackFileServer::Put(const std::string& path, std::string body) {
    const std::scoped_lock lock(_mutex);
    _rules[path].body = std::move(body);
}

// Takes away the body alone: the delay, the failures and the count remain, and a file of the
// folder shows through again.
void LoopbackFileServer::Remove(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _rules[path].body.reset();
}

void LoopbackFileServer::Clear() {
    const std::scoped_lock lock(_mutex);
    _rules.clear();
}

void LoopbackFileServer::Delay(const std::string& path, std::chrono::milliseconds delay) {
    const std::scoped_lock lock(_mutex);
    _rules[path].delay = delay;
}

void LoopbackFileServer::Corrupt(const std::string& path, bool corrupt) {
    const std::scoped_lock lock(_mutex);
    _rules[path].corrupt = corrupt;
}

void LoopbackFileServer::Fail(const std::string& path, int times, int status) {
    const std::scoped_lock lock(_mutex);
    _rules[path].failures = times;
    _rules[path].failureStatus = status;
}

// Uses find, because the index operator would add a rule and cannot be used in a const method.
int LoopbackFileServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    const auto rule = _rules.find(path);
    return rule == _rules.end() ? 0 : rule->second.requests;
}

std::optional<std::string> LoopbackFileServer::ReadFile(const std::string& path) const {
    if (!_folder) {
        return std::nullopt;
    }
    // The leading slash must go, since joining a folder with an absolute path yields just the
    // absolute path.
    const std::filesystem::path relative = std::filesystem::path(path).relative_path();
    // A path that climbs with ".." could leave the folder, so it is treated as a file that does
    // not exist.
    if (std::ranges::any_of(relative, [](const auto& segment) { return segment == ".."; })) {
        return std::nullopt;
    }
    return Files::Read((*_folder / relative).string());
}

void LoopbackFileServer::Answer(const httplib::Request& request, httplib::Response& response) {
    std::chrono::milliseconds delay{0};
    std::optional<std::string> body;
    bool corrupt = false;
    int failureStatus = 0;
    {
        const std::scoped_lock lock(_mutex);
        // Creates the rule on the first request, so that paths nobody configured are counted too.
        Rule& rule = _rules[request.path];
        ++rule.requests;
        delay = rule.delay;
        body = rule.body;
        corrupt = rule.corrupt;
        // Failures are used up on arrival and not after the delay. After Fail(path, 2) the first
        // two requests get the status and the third is answered normally.
        if (rule.failures > 0) {
            --rule.failures;
            failureStatus = rule.failureStatus;
        }
    }
    // Sleeps without the lock, so a slow path holds up neither other paths nor the test's own
    // calls.
    std::this_thread::sleep_for(delay);
    if (failureStatus != 0) {
        response.status = failureStatus;
        return;
    }
    if (!body) {
        body = ReadFile(request.path);
    }
    if (!body) {
        response.status = 404;
        return;
    }
    // An empty body has no first byte to change and is sent as it is. The exclusive or with a
    // non-zero value always alters the byte: 'a', 0x61, becomes 0x3B.
    if (corrupt && !body->empty()) {
        (*body)[0] = static_cast<char>((*body)[0] ^ 0x5A);
    }
    response.set_content(*body, "application/octet-stream");
}

}  // namespace tarnwick
