#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwick {

enum class HttpMethod { Get, Post, Put, Patch, Delete };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What a certificate check needs to know of one X.509 certificate.
struct Certificate {
    /// The value of every attribute of the subject's name, in the name's order.
    std::vector<std::string> subjectValues;
    /// The DER encoding of the SubjectPublicKeyInfo.
    std::string publicKeyInfo;
    std::chrono::sys_seconds notAfter;
    /// The DNS names of the subjectAltName extension, in its order.
    std::vector<std::string> dnsNames;
    /// The addresses of the subjectAltName extension, in its order: 4 bytes for IPv4, 16 for IPv6.
    std::vector<std::string> ipAddresses;
};

/// Judges a chain that has passed standard validation, from the server's certificate to the trusted root. It runs on
/// the transfer's thread for each connection, before any byte of the request is sent; false ends the transfer.
using CertificateCheck = std::function<bool(const std::string& host, const std::vector<Certificate>& chain)>;

/// A request to an "http" or "https" address.
struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// A redirect sends them again, with the method and the body; after "303 See Other" it asks with GET and no body.
    HttpHeaders headers;
    std::optional<std::string> body;
    /// Zero means 20 seconds.
    std::chrono::milliseconds connectTimeout{0};
    /// Zero means no limit as long as data keeps coming.
    std::chrono::milliseconds requestTimeout{0};
    /// A redirect is followed only to the scheme, host and port of the request: any other fails the request before a
    /// byte goes there.
    int maxRedirects = 10;
    /// Lets a redirect lead to another host or port, or from "http" to "https", never from "https" to "http". The
    /// headers and the body go along, so only a request that carries nothing of the player's may set it.
    bool redirectsMayLeaveTheServer = false;
    std::size_t maxResponseBytes = std::size_t{256} << 20;
    CertificateCheck checkCertificates;
};

/// The outcome of a request. Without a complete response the status is 0 and `error` says why.
struct HttpResponse {
    int statusCode = 0;
    std::string reasonPhrase;
    std::string body;
    std::string error;
};

/// How requests reach their servers.
struct HttpRoute {
    /// The address of an HTTP proxy; empty leaves the choice to the system.
    std::string proxy;
    /// A PEM file that replaces the system's trusted roots.
    std::filesystem::path trustedRoots;
};

/// One request under way in the background. Destroying it cancels the request.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, HttpRoute route);
    HttpTransfer(HttpTransfer&&) noexcept;
    HttpTransfer& operator=(HttpTransfer&&) noexcept;
    ~HttpTransfer();

    bool IsDone() const;
    /// Blocks until the transfer is done, at most for `limit`, and tells whether it is.
    bool WaitFor(std::chrono::milliseconds limit) const;
    /// The share of the body received, from 0 to 1; 0 while its length is unknown.
    float Progress() const;
    std::size_t BytesReceived() const;
    /// Throws until the transfer is done.
    const HttpResponse& Response() const;

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

/// Sends the run's requests: `Engine::Get<HttpClient>().Send(request)`.
class HttpClient {
public:
    void SetProxy(std::string url) { _route.proxy = std::move(url); }
    void SetTrustedRoots(std::filesystem::path pemFile) { _route.trustedRoots = std::move(pemFile); }

    [[nodiscard]] HttpTransfer Send(HttpRequest request) const { return {std::move(request), _route}; }

private:
    HttpRoute _route;
};

}  // namespace tarnwick
