/*
 * Runs each HTTP request with libcurl on a thread of its own and hands the result back through a
 * shared future. A worker configures one easy handle, drives it through a multi handle that
 * another thread can wake, and follows redirects by running the same handle again with a new
 * address. Errors thrown on the way become the `error` text of the response. Meanwhile the owner
 * reads only atomic counters and the future; destroying the transfer sets a flag, wakes the thread
 * and waits for it.
 */
#include "engine/platform/http.h"

#include <fmt/format.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>

#include "engine/platform/certificate_chain.h"
#include "engine/platform/curl_library.h"
#include "engine/platform/network.h"
#include "engine/platform/url.h"
#include "engine/text/unicode.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kDefaultConnectTimeout = 20s;
constexpr long kStalledSeconds = 60;
constexpr int kPollMilliseconds = 1000;

// The library needs its global set-up before it creates a handle. The static runs it once, even
// when several threads start their first transfer together.
CURLM* NewMultiHandle() {
    [[maybe_unused]] static const CURLcode initialised = Curl().global_init(CURL_GLOBAL_DEFAULT);
    return Curl().multi_init();
}

const char* MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Post: return "POST";
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Patch: return "PATCH";
        case HttpMethod::Delete: return "DELETE";
        case HttpMethod::Get: break;
    }
    return "GET";
}

/// What follows the version and the code in "HTTP/1.1 404 Not Found".
std::string ReasonPhraseOf(std::string_view statusLine) {
    statusLine = statusLine.substr(0, statusLine.find_first_of("\r\n"));
    // In "HTTP/1.1 404 Not Found" the inner search finds the space at 8, the outer one, starting
    // at 9, finds the one at 12, and the phrase begins at 13. Without any space, npos + 1 wraps to
    // 0 and the outer search finds none either.
    const std::size_t codeEnd = statusLine.find(' ', statusLine.find(' ') + 1);
    return codeEnd == std::string_view::npos ? "" : std::string(statusLine.substr(codeEnd + 1));
}

}  // namespace

/// Runs one request on its own thread. Connections are not shared, because a reused one would skip the request's
/// certificate check.
class HttpTransfer::Worker {
public:
    Worker(HttpRequest request, HttpRoute route)
        : _request(std::move(request)),
          _route(std::move(route)),
          _outcome(std::async(std::launch::async, [this] { return Run(); })) {}

    // The flag is set before the wakeup, so that the thread sees it when its poll returns; a
    // wakeup sent between polls ends the next one at once. The wait keeps the members alive until
    // the thread is finished with them.
    ~Worker() {
        _cancelled = true;
        Curl().multi_wakeup(_multi.get());
        _outcome.wait();
    }

    const std::shared_future<HttpResponse>& Outcome() const { return _outcome; }
    std::size_t BytesReceived() const { return _bytesReceived; }
    float Progress() const { return _progress; }

private:
    // The value passes through C variable arguments, which the library reads with the type the
    // option calls for. Callers must pass exactly a `long`, a `curl_off_t` or a pointer: `1L`, not
    // `1`.
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode code = Curl().easy_setopt(_easy.get(), option, value); code != CURLE_OK) {
            throw std::runtime_error(Curl().easy_strerror(code));
        }
    }

    HttpResponse Run() {
        try {
            ConfigureConnection();
            ConfigureMessage();
            ConfigureCallbacks();
            Transfer();
            for (int followed = 0; const std::optional<std::string> target = RedirectTarget(); ++followed) {
                Follow(*target, followed);
                Transfer();
            }
            _progress = 1;
            return std::move(_response);
        } catch (const std::exception& error) {
            // A fresh response, so that the status and partial body of a broken transfer do not
            // accompany the error.
            return {.error = error.what()};
        }
    }

    void ConfigureConnection() {
        const std::optional<Url> url = Url::Parse(_request.url);
        if (!url) {
            throw std::runtime_error("Malformed URL");
        }
        _server = *url;
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Later versions of the protocol have no reason phrase.
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);

        const auto connectTimeout = _request.connectTimeout > 0ms ? _request.connectTimeout : kDefaultConnectTimeout;
        Set(CURLOPT_CONNECTTIMEOUT_MS, long{connectTimeout.count()});
        _deadline = std::chrono::steady_clock::now() + _request.requestTimeout;
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStalledSeconds);

        if (!_route.proxy.empty()) {
            Set(CURLOPT_PROXY, _route.proxy.c_str());
            Set(CURLOPT_NOPROXY, "");
        } else if (IsLoopbackHost(url->host)) {
            Set(CURLOPT_PROXY, "");
        }
        if (!_route.trustedRoots.empty()) {
            Set(CURLOPT_CAINFO, _route.trustedRoots.c_str());
            Set(CURLOPT_CAPATH, nullptr);
        }
    }

    void ConfigureMessage() {
        if (_request.method != HttpMethod::Get) {
            // The library keeps a pointer to the body, not a copy, so the bytes must stay in
            // `_request` until the last transfer ends. The size is passed because the library
            // would otherwise stop at the first zero byte.
            const std::string& body = _request.body ? *_request.body : _request.body.emplace();
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            Set(CURLOPT_POSTFIELDS, body.c_str());
            if (_request.method != HttpMethod::Post) {
                Set(CURLOPT_CUSTOMREQUEST, MethodName(_request.method));
            }
        }
        Set(CURLOPT_ACCEPT_ENCODING, "gzip");

        // A header without a value keeps the library from sending its own.
        for (const char* unwanted : {"Accept", "Content-Type", "Expect"}) {
            AddHeader(unwanted, "");
        }
        for (const auto& [name, value] : _request.headers) {
            AddHeader(name, value);
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void AddHeader(const std::string& name, const std::string& value) {
        const std::string line = name + ": " + value;
        if (line.find_first_of("\r\n") != std::string::npos) {
            throw std::runtime_error(
                fmt::format("The header {} holds a line break", name.substr(0, name.find_first_of("\r\n"))));
        }
        // Appending returns the head of the list, which is new for the first entry, so ownership
        // is given up for the call and taken back with the result. The line itself is copied.
        _headers.reset(Curl().slist_append(_headers.release(), line.c_str()));
    }

    void ConfigureCallbacks() {
        // The library stores these pointers, so a worker must stay at one address. HttpTransfer
        // can still be moved, since only its unique_ptr changes hands.
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        if (_request.checkCertificates) {
            Set(CURLOPT_SSL_CTX_FUNCTION, &OnTlsContext);
            Set(CURLOPT_SSL_CTX_DATA, this);
        }
    }

    void Transfer() {
        if (_request.requestTimeout > 0ms) {
            // The time-out covers the redirects too.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(_deadline - std::chrono::steady_clock::now());
            // At least 1, because the library takes 0 for no time-out: with 0.4 ms left the
            // transfer gets 1 ms, as does one that starts past the deadline.
            Set(CURLOPT_TIMEOUT_MS, long{std::max(left, 1ms).count()});
        }
        Curl().multi_add_handle(_multi.get(), _easy.get());
        int running = 1;
        while (!_cancelled && Curl().multi_perform(_multi.get(), &running) == CURLM_OK && running > 0) {
            UpdateProgress();
            Curl().multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        // No message means that the loop ended early, by a cancel or an error of the multi handle.
        // The result is copied first, since removing the handle invalidates the message.
        int queued = 0;
        const CURLMsg* message = Curl().multi_info_read(_multi.get(), &queued);
        const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        Curl().multi_remove_handle(_multi.get(), _easy.get());
        if (result != CURLE_OK) {
            throw std::runtime_error(DescribeFailure(result));
        }
        long status = 0;
        Curl().easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.statusCode = static_cast<int>(status);
    }

    /// Where the response sends the request, if it is a redirect.
    std::optional<std::string> RedirectTarget() const {
        char* target = nullptr;
        Curl().easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &target);
        return target != nullptr ? std::optional<std::string>(target) : std::nullopt;
    }

    /// Sends the request on to the redirect's target. The library does not follow redirects itself, since it would take
    /// the body and every header but "Authorization" to any host.
    void Follow(const std::string& target, int followed) {
        // With a maximum of 10, `followed` is 0 to 9 for the ten allowed redirects; the eleventh
        // finds 10 and fails.
        if (followed == _request.maxRedirects) {
            throw std::runtime_error(fmt::format("More than {} redirects", _request.maxRedirects));
        }
        const std::optional<Url> url = Url::Parse(target);
        if (!url || !MayRedirectTo(*url)) {
            throw std::runtime_error(
                fmt::format("A redirect leads to another server ({})", url ? url->host : "an unreadable address"));
        }
        // Other redirects repeat the method and the body. The custom method must be cleared as
        // well, or a PUT, PATCH or DELETE would still send its own name.
        if (_response.statusCode == 303 && _request.method != HttpMethod::Get) {
            Set(CURLOPT_HTTPGET, 1L);
            Set(CURLOPT_CUSTOMREQUEST, nullptr);
        }
        Set(CURLOPT_URL, target.c_str());
        // OnBody appends, so the redirect's own body would otherwise precede that of the next
        // response.
        _response = {};
        _bytesReceived = 0;
    }

    bool MayRedirectTo(const Url& url) const {
        if (_request.redirectsMayLeaveTheServer) {
            return url.scheme == "https" || (url.scheme == "http" && _server.scheme == "http");
        }
        return url.scheme == _server.scheme && url.port == _server.port &&
               Unicode::ToLower(url.host) == Unicode::ToLower(_server.host);
    }

    std::string DescribeFailure(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) {
            return fmt::format("The response is too large: more than {} bytes", _request.maxResponseBytes);
        }
        return _errorText.front() != '\0' ? _errorText.data() : Curl().easy_strerror(result);
    }

    void UpdateProgress() {
        curl_off_t received = 0;
        curl_off_t total = 0;
        Curl().easy_getinfo(_easy.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
        Curl().easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // An unknown length is not positive and gives 0; 512 of 2048 bytes give 0.25.
        _progress = total > 0 ? std::min(1.0F, static_cast<float>(received) / static_cast<float>(total)) : 0.0F;
    }

    // Runs beneath C code, which an exception must not cross, so a check that throws counts as a
    // refusal.
    bool AcceptsChain(X509_STORE_CTX* validation) const noexcept {
        try {
            // After a redirect this is no longer the request's own address.
            char* address = nullptr;
            Curl().easy_getinfo(_easy.get(), CURLINFO_EFFECTIVE_URL, &address);
            const std::optional<Url> url = Url::Parse(address);
            return url && _request.checkCertificates(url->host, ValidatedChain(validation));
        } catch (const std::exception&) {
            return false;
        }
    }

    static std::size_t OnHeader(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        if (const std::string_view line(data, size); line.starts_with("HTTP/")) {
            static_cast<Worker*>(self)->_response.reasonPhrase = ReasonPhraseOf(line);
        }
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        Worker& worker = *static_cast<Worker*>(self);
        std::string& body = worker._response.body;
        // The bytes arrive decompressed, so the limit holds for the unpacked size. With a limit of
        // 100 and 80 held, a piece of 30 is refused whole: returning 0 makes the library fail with
        // CURLE_WRITE_ERROR, which DescribeFailure puts into words.
        if (body.size() + size > worker._request.maxResponseBytes) {
            return 0;
        }
        worker._bytesReceived = body.append(data, size).size();
        return size;
    }

    static CURLcode OnTlsContext(CURL* /*easy*/, void* context, void* self) {
        // This replaces OpenSSL's whole chain verification, so OnCertificates has to run the
        // standard validation itself before the request's check.
        SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), &OnCertificates, self);
        return CURLE_OK;
    }

    static int OnCertificates(X509_STORE_CTX* validation, void* self) {
        if (X509_verify_cert(validation) != 1) {
            return 0;
        }
        if (!static_cast<const Worker*>(self)->AcceptsChain(validation)) {
            X509_STORE_CTX_set_error(validation, X509_V_ERR_APPLICATION_VERIFICATION);
            return 0;
        }
        return 1;
    }

    HttpRequest _request;
    HttpRoute _route;
    Url _server;
    std::chrono::steady_clock::time_point _deadline;
    HttpResponse _response;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::atomic<bool> _cancelled = false;
    std::atomic<std::size_t> _bytesReceived = 0;
    std::atomic<float> _progress = 0;
    // Destruction runs in reverse order: the easy handle goes before the multi handle and before
    // the headers and body it points to.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, Curl().slist_free_all};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{NewMultiHandle(), Curl().multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{Curl().easy_init(), Curl().easy_cleanup};
    // Last, because its thread starts at once and uses all of the above.
    std::shared_future<HttpResponse> _outcome;
};

HttpTransfer::HttpTransfer(HttpRequest request, HttpRoute route)
    : _worker(std::make_unique<Worker>(std::move(request), std::move(route))) {}

// Defaulted here because deleting a Worker needs its complete type. Assigning over a running
// transfer cancels that one and blocks until its thread ends. A moved-from transfer has no worker
// left to ask.
HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;
HttpTransfer& HttpTransfer::operator=(HttpTransfer&&) noexcept = default;
HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const {
    return WaitFor(0ms);
}

bool HttpTransfer::WaitFor(std::chrono::milliseconds limit) const {
    return _worker->Outcome().wait_for(limit) == std::future_status::ready;
}

float HttpTransfer::Progress() const {
    return _worker->Progress();
}

std::size_t HttpTransfer::BytesReceived() const {
    return _worker->BytesReceived();
}

const HttpResponse& HttpTransfer::Response() const {
    if (!IsDone()) {
        throw std::logic_error("The transfer has not finished");
    }
    // The reference points into the future's shared state, so it stays valid when the transfer is
    // moved, until the worker is destroyed.
    return _worker->Outcome().get();
}

}  // namespace tarnwick
