/*
 * Turns a route and optional data into an HTTP request, sends it and reports the outcome as a task
 * that is polled once per step. Send builds the request from the client's current settings, and
 * Transfer then yields active statuses while the transfer and the decoding run. OutcomeOf makes
 * the final status from the response on a background thread. Authorized transfers are also held by
 * OpenTransfers, which waits briefly for them at shutdown.
 */
#include "backend/client/backend.h"

#include <fmt/format.h>

#include "backend/client/pinned_certificate_verifyer.h"
#include "engine/engine.h"
#include "engine/platform/url.h"
#include "engine/scene/background_work.h"

namespace tarnwick {
namespace {

using Status = TaskEnumeratorStatus<std::any, BackendError>;
using BodyReader = std::function<std::any(std::string_view)>;

/// Lets the requests that are open when the game ends, such as its last save, finish within a bounded time.
class OpenTransfers : public Tracked {
public:
    OpenTransfers() { Engine::OnShutdown().Add(this, &OpenTransfers::Drain); }

    void Keep(std::shared_ptr<HttpTransfer> transfer) {
        // Finished transfers are dropped on each addition, so the list does not grow with the
        // number of requests made.
        std::erase_if(_transfers, [](const auto& kept) { return kept->IsDone(); });
        _transfers.push_back(std::move(transfer));
    }

private:
    static constexpr std::chrono::seconds kGracePeriod{2};

    void Drain() const {
        using std::chrono::steady_clock;
        // One deadline serves the whole list: if the first transfer takes 1.5 of the 2 seconds,
        // the next gets about 500 ms.
        const auto deadline = steady_clock::now() + kGracePeriod;
        for (const auto& transfer : _transfers) {
            transfer->WaitFor(std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()));
        }
    }

    std::vector<std::shared_ptr<HttpTransfer>> _transfers;
};

/// Why a body cannot be read, less the text that the parser quotes of it: an answer may hold the player's token.
std::string ReasonOf(const std::exception& error) {
    const std::string_view message = error.what();
    // Without the marker, find returns npos and the whole message is kept.
    return std::string(message.substr(0, message.find("; last read:")));
}

Status OutcomeOf(const std::string& url, const HttpResponse& response, int successCode, const BodyReader& readBody) {
    if (response.statusCode == 0) {
        // The message is what reaches the log, which would otherwise not say why nothing came.
        return Status::CreateError(
            {url, 0, fmt::format("Connection error: {}", response.error), MakeError(response.error)});
    }
    BackendError error{url, response.statusCode, response.reasonPhrase};
    try {
        if (response.statusCode == successCode) {
            return Status::CreateSuccess(readBody ? readBody(response.body) : std::any());
        }
        // An error answer may carry JSON details; if they cannot be parsed, the handler below
        // stores the parse exception instead and the status message stays the reason phrase.
        if (!response.body.empty()) {
            error.Error = Json::Parse(response.body);
        }
    } catch (const std::exception& unreadable) {
        if (response.statusCode == successCode) {
            // Likewise, or the log would only say that the answer was OK.
            error.StatusMessage = fmt::format("{}: {}", response.reasonPhrase, ReasonOf(unreadable));
        }
        error.Error = std::current_exception();
    }
    return Status::CreateError(std::move(error));
}

BackendTask<> Transfer(HttpRequest request, BackendRoute route, BodyReader readBody) {
    // Copied first, because the request is moved away on the next line and the URL is still needed
    // for errors.
    const std::string url = request.url;
    const auto transfer = std::make_shared<HttpTransfer>(Engine::Get<HttpClient>().Send(std::move(request)));
    if (route.RequiresAuth) {
        Engine::Get<OpenTransfers>().Keep(transfer);
    }
    // Yields at least once, even if the transfer is already done, so the first step never ends the
    // task.
    do {
        co_yield Status::CreateActive();
    } while (!transfer->IsDone());

    // Decoding the longest answer taken costs up to a third of a frame, which the frame thread need not pay.
    const auto outcome = std::make_shared<Status>(Status::CreateActive());
    // The job captures copies and shared pointers, so it stays valid if the task is dropped
    // midway.
    const Promise<> decoded = Engine::Get<BackgroundWork>().Run([=, successCode = route.SuccessCode] {
        *outcome = OutcomeOf(url, transfer->Response(), successCode, readBody);
    });
    while (decoded.IsPending()) {
        co_yield Status::CreateActive();
    }
    // The result is read after the job has settled, so the two threads never touch it at once.
    co_yield std::move(*outcome);
}

}  // namespace

HttpRequest Backend::CreateHttpRequest(const BackendRoute& route, bool expectsData,
                                       const std::optional<RequestData>& data) const {
    HttpRequest request{.url = BaseUrl,
                        .method = route.Method,
                        .connectTimeout = std::chrono::milliseconds(ConnectTimeoutMs),
                        .requestTimeout = std::chrono::milliseconds(RequestTimeoutMs),
                        .maxResponseBytes = kMaxAnswerBytes};
    const auto addHeader = [&](const char* name, const std::string& value) {
        if (!value.empty()) {
            request.headers.emplace_back(name, value);
        }
    };

    if (!route.RelativeUrl.empty()) {
        // Both "cases" and "/cases" become "/cases" here, so BaseUrl should not end in a slash.
        request.url += (route.RelativeUrl.starts_with('/') ? "" : "/") + route.RelativeUrl;
    }
    if (data) {
        request.url += GenerateQueryString(*data);
        request.body = data->Body;
        addHeader("Content-type", "application/json");
    }
    if (expectsData) {
        addHeader("Accept", "application/json");
    }
    if (route.RequiresAuth) {
        addHeader("Authorization", Authorization);
    }
    addHeader("X-App-Platform", AppPlatform);
    addHeader("X-App-Version", AppVersion);
    addHeader("X-Data-Version", DataVersion);
    request.checkCertificates =
        std::bind_front(&PinnedCertificateVerifyer::IsValid,
                        PinnedCertificateVerifyer(CertificatePinningInfo, EnableCertificateExpirationCheck));
    return request;
}

std::string Backend::GenerateQueryString(const RequestData& data) {
    const std::string properties = GetUrlEncodedRequestProperties(data);
    return properties.empty() ? "" : "?" + properties;
}

std::string Backend::GetUrlEncodedRequestProperties(const RequestData& data) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : data.Properties) {
        // Null values are left out: a=1, b=null, c=2 gives "a=1&c=2".
        if (!value.IsNull()) {
            pairs.push_back(fmt::format("{0}={1}", Url::Escape(name), Url::Escape(value.ToString())));
        }
    }
    return fmt::to_string(fmt::join(pairs, "&"));
}

BackendTask<> Backend::Send(const BackendRoute& route, const std::optional<RequestData>& data,
                            BodyReader readBody) const {
    // The reader is tested here, before the next line moves it away; having one is what asks for
    // JSON in return.
    HttpRequest request = CreateHttpRequest(route, readBody != nullptr, data);
    return Transfer(std::move(request), route, std::move(readBody));
}

}  // namespace tarnwick
