#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/backend_error.h"
#include "core/tasks/task_enumerator.h"
#include "engine/platform/http.h"
#include "engine/reflect/codec.h"

namespace tarnwick {

/// A value that travels in the query string, unless it is null. A request record that has any lists them in a
/// method `RequestProperties()`.
struct RequestPropertyAttribute {
    std::string Name;
    Json Value;
};

/// A request record in the form in which it travels.
struct RequestData {
    std::string Body;
    std::vector<RequestPropertyAttribute> Properties;
};

/// One operation of the gateway.
struct BackendRoute {
    std::string RelativeUrl;
    HttpMethod Method = HttpMethod::Get;
    bool RequiresAuth = false;
    /// Any other status is a failure, even another of the 200s.
    int SuccessCode = 200;
};

template <class ResponseT = std::any>
using BackendTask = TaskEnumerator<ResponseT, BackendError>;

/// The client of the game gateway, a REST service that speaks JSON. Requests neither queue nor retry.
class Backend {
public:
    /// The gateway's answers hold copies of the player.
    static constexpr JsonDialect SerializerSettings{
        .OmitDefaults = true, .IgnoreNulls = true, .Source = JsonSource::PlayerCopy};
    /// The longest answer taken, ten times the sign-in of a player who has solved every case. What the game does with
    /// each entry of an inventory still takes the frame thread, so that a few hundred thousand would stop the frames.
    static constexpr std::size_t kMaxAnswerBytes = std::size_t{64} << 10;

    std::string BaseUrl;
    /// The whole value of the header. A header whose value is empty is not sent.
    std::string Authorization;
    std::string AppPlatform;
    std::string AppVersion;
    std::string DataVersion;
    /// 0 keeps the HTTP client's default.
    int ConnectTimeoutMs = 0;
    int RequestTimeoutMs = 0;
    std::vector<std::string> CertificatePinningInfo;
    bool EnableCertificateExpirationCheck = false;

    /// Builds the request now and sends it at the task's first step, which never ends the task.
    template <class ResponseT>
    BackendTask<ResponseT> ExecuteRequest(const BackendRoute& route,
                                          const std::optional<RequestData>& data = {}) const {
        return Typed<ResponseT>(Send(route, data, [](std::string_view body) { return Deserialize<ResponseT>(body); }));
    }
    /// The same, with the answer's body made into a ResponseT by `read`, which runs off the frame thread as every
    /// reading of an answer does.
    template <class ResponseT, std::invocable<std::string_view> Read>
    BackendTask<ResponseT> ExecuteRequest(const BackendRoute& route, const std::optional<RequestData>& data,
                                          Read read) const {
        return Typed<ResponseT>(
            Send(route, data, [read = std::move(read)](std::string_view body) { return std::any(read(body)); }));
    }
    /// The same for a route whose answer has nothing to read.
    BackendTask<> ExecuteRequest(const BackendRoute& route, const std::optional<RequestData>& data = {}) const {
        return Send(route, data, nullptr);
    }

    HttpRequest CreateHttpRequest(const BackendRoute& route, bool expectsData,
                                  const std::optional<RequestData>& data) const;
    /// With its "?", unless it is empty.
    static std::string GenerateQueryString(const RequestData& data);
    static std::string GetUrlEncodedRequestProperties(const RequestData& data);

    template <class Record>
    static RequestData Serialize(const Record& record) {
        RequestData data{.Body = ToJsonText(record, SerializerSettings)};
        if constexpr (requires { record.RequestProperties(); }) {
            data.Properties = record.RequestProperties();
        }
        return data;
    }
    template <class ContentT>
    static ContentT Deserialize(std::string_view bytes) {
        return FromJsonText<ContentT>(bytes, SerializerSettings);
    }

private:
    using BodyReader = std::function<std::any(std::string_view)>;

    BackendTask<> Send(const BackendRoute& route, const std::optional<RequestData>& data, BodyReader readBody) const;

    template <class ResponseT>
    static BackendTask<ResponseT> Typed(BackendTask<> task) {
        do {
            task.Advance();
            co_yield TaskEnumeratorStatus<ResponseT, BackendError>(task.Current());
        } while (task.IsActive());
    }
};

}  // namespace tarnwick
