#include "engine/platform/download.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/platform/files.h"

namespace tarnwick {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kOk = 200;

HttpResponse ReadLocalFile(const std::string& path) {
    try {
        if (std::optional<std::string> bytes = Files::Read(path)) {
            return {.StatusCode = kOk, .Body = std::move(*bytes)};
        }
        return {.Error = "Couldn't open file " + path};
    } catch (const std::filesystem::filesystem_error& error) {
        return {.Error = error.what()};
    }
}

}  // namespace

Download::Download(const std::string& url, HttpHeaders headers) {
    if (url.starts_with(kFileScheme)) {
        _localFile = ReadLocalFile(url.substr(kFileScheme.size()));
    } else {
        _transfer = Engine::Get<HttpClient>().Send({.Url = url, .Headers = std::move(headers)});
    }
}

bool Download::IsDone() const {
    return !_transfer || _transfer->IsDone();
}

float Download::Progress() const {
    return IsDone() ? 1 : _transfer->Progress();
}

std::size_t Download::BytesDownloaded() const {
    return _transfer ? _transfer->BytesReceived() : _localFile.Body.size();
}

std::string Download::Error() const {
    if (!IsDone()) {
        return "";
    }
    const HttpResponse& response = Response();
    if (response.StatusCode == 0) {
        return response.Error;
    }
    return response.StatusCode / 100 == 2 ? "" : fmt::format("{} {}", response.StatusCode, response.ReasonPhrase);
}

const std::string& Download::Bytes() const {
    return Response().Body;
}

const HttpResponse& Download::Response() const {
    return _transfer ? _transfer->Response() : _localFile;
}

}  // namespace tarnwick
