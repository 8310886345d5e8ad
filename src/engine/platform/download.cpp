/*
 * Presents local files and HTTP transfers through one polling interface. The constructor either
 * reads the file completely or hands a request to the shared HttpClient; afterwards the presence
 * of a transfer decides where each answer comes from.
 */
#include "engine/platform/download.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/files.h"

namespace tarnwick {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kOk = 200;

// Success carries status 200 so that Error treats a file like an HTTP answer. A failure sets only
// the error text.
HttpResponse ReadLocalFile(const std::string& path) {
    try {
        if (std::optional<std::string> bytes = Files::Read(path)) {
            return {.statusCode = kOk, .body = std::move(*bytes)};
        }
        return {.error = "Couldn't open file " + path};
    } catch (const std::filesystem::filesystem_error& error) {
        return {.error = error.what()};
    }
}

}  // namespace

Download::Download(const std::string& url, HttpHeaders headers, std::optional<std::size_t> mostBytes) {
    if (url.starts_with(kFileScheme)) {
        _localFile = ReadLocalFile(url.substr(kFileScheme.size()));
        if (mostBytes && _localFile.body.size() > *mostBytes) {
            // Replacing the whole response also drops the body, so BytesDownloaded then gives 0.
            _localFile = {.error = fmt::format("The file is larger than {} bytes", *mostBytes)};
        }
    } else {
        // Content and pictures are often served from another host than the one asked, and a download carries
        // nothing of the player's.
        HttpRequest request{.url = url,
                            .headers = std::move(headers),
                            .requestTimeout = Engine::Get<DownloadTimeLimit>().value,
                            .redirectsMayLeaveTheServer = true};
        // A declared size may only lower the client's own limit: it comes from a manifest on the server.
        request.maxResponseBytes = std::min(mostBytes.value_or(request.maxResponseBytes), request.maxResponseBytes);
        _transfer = Engine::Get<HttpClient>().Send(std::move(request));
    }
}

bool Download::IsDone() const {
    // Without a transfer the file was already read, or had failed, in the constructor.
    return !_transfer || _transfer->IsDone();
}

float Download::Progress() const {
    return IsDone() ? 1 : _transfer->Progress();
}

std::size_t Download::BytesDownloaded() const {
    return _transfer ? _transfer->BytesReceived() : _localFile.body.size();
}

std::string Download::Error() const {
    // Response may not be asked of an unfinished transfer, so this test comes first.
    if (!IsDone()) {
        return "";
    }
    const HttpResponse& response = Response();
    // Status 0 means that no HTTP answer came, and only the error text explains why.
    if (response.statusCode == 0) {
        return response.error;
    }
    // Integer division accepts the whole 2xx range: 204 gives 2, while 404 gives 4.
    return response.statusCode / 100 == 2 ? "" : fmt::format("{} {}", response.statusCode, response.reasonPhrase);
}

const std::string& Download::Bytes() const {
    return Response().body;
}

const HttpResponse& Download::Response() const {
    return _transfer ? _transfer->Response() : _localFile;
}

}  // namespace tarnwick
