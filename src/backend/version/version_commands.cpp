/*
 * Start-up commands that ask the version service and write its answers into the shared backend
 * model.
 */
#include "backend/version/version_commands.h"

#include "backend/backend_signals.h"
#include "backend/version/version_service.h"
#include "frame/time/time_utils.h"

namespace tarnwick {

void CheckHealthCommand::Execute() {
    // The answer comes on a later frame, so the command is held until Finish releases it on either
    // outcome.
    Retain();
    _versionService->CheckHealth().Then(this, [this] { Finish(true); }).Fail(this, [this] { Finish(false); });
}

void CheckHealthCommand::Finish(bool isAlive) {
    _backendModel->LastHealthCallTime = TimeUtils::GetCurrentEpochTime();
    _backendModel->Alive = isAlive;
    Release();
}

void GetVersionDataCommand::Execute() {
    ReleaseOrFailWith(_versionService->GetVersionData(), [this](const DefaultGetVersionDataResponse& versions) {
        // Written only on success; a failure leaves the model's earlier versions standing.
        _backendModel->LatestDataVersion = versions.LatestDataVersion;
        _backendModel->LatestClientVersion = versions.LatestClientVersion;
    });
}

}  // namespace tarnwick
