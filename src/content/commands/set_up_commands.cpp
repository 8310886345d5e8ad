/*
 * Describes the content services in the application model and initializes the content manager with
 * them, so the configuring command has to run before the initializing one. Commands that wait do
 * so in a routine, and release themselves at its end.
 */
#include "content/commands/set_up_commands.h"

#include "config/build_info.h"
#include "content/library/content_manager.h"
#include "content/library/content_service_info.h"
#include "engine/platform/download.h"
#include "frame/lifecycle/application_model.h"
#include "frame/services/runners.h"

namespace tarnwick {
namespace {

std::shared_ptr<ContentServiceInfo> ServiceOf(ConfiguredItem item) {
    return std::make_shared<ContentServiceInfo>(ContentServiceInfo{ServiceId::WendrixTesselPull, item});
}

}  // namespace

void ConfigureContentServicesCommand::Execute() {
    Serializer::SetJsonSerializationAdapter(std::make_shared<TypedJsonAdapter>());

    ApplicationModel& application = *_applicationModel;
    application.BundleServiceInfo = ServiceOf(ConfiguredItem::bundle);
    application.DataServiceInfo = ServiceOf(ConfiguredItem::data);
    // Holds the same two objects as the fields above. The list is replaced, not extended, so a
    // repeated run adds no duplicates.
    application.ContentServiceInfoList = {application.DataServiceInfo, application.BundleServiceInfo};
    application.ContentDeviceRequirementsList.clear();

    // Zero or a negative number leaves the current time limit as it is.
    if (const int seconds = BuildInfo::AppContentManagerDownloadTimeoutSeconds(); seconds > 0) {
        Engine::Get<DownloadTimeLimit>().value = std::chrono::seconds(seconds);
    }
}

void InitializeContentManagerCommand::Execute() {
    Retain();
    _routineRunner->StartRoutine(Initialize());
}

Routine InitializeContentManagerCommand::Initialize() {
    // The outcome is not checked, so a failed initialization releases the command too.
    co_await ContentManager::Instance()
        ->Init(_applicationModel->ContentServiceInfoList, _applicationModel->ContentDeviceRequirementsList)
        .Run();
    Release();
}

void AbstractSynchronizeRequiredAssetsCommand::Execute() {
    Retain();
    _routineRunner->StartRoutine(SynchronizeAndRelease());
}

// An override of Synchronize may suspend; the release comes only when it has finished.
Routine AbstractSynchronizeRequiredAssetsCommand::SynchronizeAndRelease() {
    co_await Synchronize();
    Release();
}

}  // namespace tarnwick
