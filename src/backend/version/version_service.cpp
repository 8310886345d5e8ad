/*
 * Asks the gateway's version route about this build and maps the answer's members to fields; the
 * health check rests on the same request.
 */
#include "backend/version/version_service.h"

#include "backend/client/backend_promise.h"
#include "backend/client/platform_name.h"
#include "engine/log.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

void DefaultGetVersionDataResponse::Describe(Fields& fields) {
    // These strings are the member names in the gateway's answer, so they have to match it
    // exactly.
    fields.Add("latest_data_version", LatestDataVersion);
    fields.Add("latest_client_version", LatestClientVersion);
    fields.Add("mandatory_update", MandatoryUpdate);
    fields.Add("notes", Notes);
}

Promise<> VersionService::CheckHealth() {
    const Promise<> health;
    // Only the outcome is passed on: health fails whenever the version request does, with the same
    // error.
    GetVersionData().WhenSettled([health] { health.Resolve(); },
                                 [health](const Error& error) { health.Reject(error); });
    return health;
}

Promise<DefaultGetVersionDataResponse> VersionService::GetVersionData() {
    const BackendRoute route{fmt::format("version/{0}/platform/{1}", BuildInfo::AppVersionId(), BackendPlatformName())};
    return StartRequest(*_routineRunner, _backend->ExecuteRequest<DefaultGetVersionDataResponse>(route),
                        [](const BackendError& error) { return MakeError(error.ToString()); });
}

}  // namespace tarnwick
