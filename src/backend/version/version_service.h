#pragma once

#include <string>

#include "backend/client/service.h"
#include "di/inject.h"
#include "engine/event/promise.h"

namespace tarnwick {

class Backend;
class Fields;
class IRoutineRunner;

/// The versions that the gateway holds to be current.
struct DefaultGetVersionDataResponse {
    std::string LatestDataVersion;
    std::string LatestClientVersion;
    bool MandatoryUpdate = false;
    std::string Notes;

    void Describe(Fields& fields);
};

/// What the gateway last said about itself.
struct BackendModel {
    /// In epoch seconds, whatever the call's outcome.
    int LastHealthCallTime = 0;
    bool Alive = false;
    std::string LatestDataVersion;
    std::string LatestClientVersion;
};

/// Asks the gateway about itself. A failure's message is the text of the `BackendError`.
class IVersionService : public IService {
public:
    virtual Promise<> CheckHealth() = 0;
    virtual Promise<DefaultGetVersionDataResponse> GetVersionData() = 0;
};

/// Answers both questions from the gateway's version route.
class VersionService : public IVersionService, public Injectable {
public:
    Promise<> CheckHealth() override;
    Promise<DefaultGetVersionDataResponse> GetVersionData() override;

private:
    Inject<Backend> _backend{this};
    Inject<IRoutineRunner> _routineRunner{this};
};

}  // namespace tarnwick
