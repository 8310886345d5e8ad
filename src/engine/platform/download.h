#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/platform/http.h"

namespace tarnwick {

/// How long a download may take in all, however slowly its bytes keep coming. The game sets it from its settings.
struct DownloadTimeLimit {
    std::chrono::seconds value{300};
};

/// Fetches an "http", "https" or "file://" address; poll it each frame. Destroying it cancels the download.
class Download {
public:
    /// What follows "file://" is a plain path, not percent-encoded, and is read at once. A body longer than
    /// `mostBytes` fails the download as soon as it passes that.
    explicit Download(const std::string& url, HttpHeaders headers = {},
                      std::optional<std::size_t> mostBytes = std::nullopt);

    bool IsDone() const;
    /// From 0 to 1.
    float Progress() const;
    std::size_t BytesDownloaded() const;
    /// Empty until the download has failed; an HTTP error status reads like "404 Not Found".
    std::string Error() const;
    /// Throws until the download is done.
    const std::string& Bytes() const;

private:
    const HttpResponse& Response() const;

    std::optional<HttpTransfer> _transfer;
    HttpResponse _localFile;
};

}  // namespace tarnwick
