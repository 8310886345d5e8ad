#pragma once

#include <optional>
#include <string>

#include "engine/platform/http.h"

namespace tarnwick {

/// Fetches an "http", "https" or "file://" address; poll it each frame. Destroying it cancels the download.
class Download {
public:
    /// What follows "file://" is a plain path, not percent-encoded, and is read at once.
    explicit Download(const std::string& url, HttpHeaders headers = {});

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
