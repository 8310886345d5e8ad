#pragma once

#include "di/command.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class ApplicationModel;
class CurrentCaseContextView;
class IAssetProvider;
class ICaseModel;
class ICaseProgressionService;
class IRoutineRunner;
class PlayerModel;
class PlayerProgressionService;
struct CurrentCaseUnloadedSignal;
struct RequestSaveSignal;
struct UnloadCurrentCaseSignal;

/// Stores the case's progress, stops its graph and unloads its bundle.
class UnloadCurrentCaseCommand : public Command {
public:
    void Execute() override;

private:
    bool ShouldStoreProgress() const;

    Inject<ICaseModel> _currentCase{this};
    Inject<ICaseProgressionService> _caseProgressionService{this};
    Inject<IAssetProvider> _assetProvider{this};
    Inject<ApplicationModel> _applicationModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
};

/// Removes the case's context and, a frame later, closes its model and announces that no case is open.
class DestroyCurrentCaseContextCommand : public Command {
public:
    void Execute() override;

private:
    Routine AnnounceNextFrame();

    Inject<CurrentCaseContextView> _contextView{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<CurrentCaseUnloadedSignal> _currentCaseUnloadedSignal{this};
    Inject<IRoutineRunner> _routineRunner{this};
};

/// Closes the open case, if there is one, and waits for that.
class UnloadCurrentCaseIfNeededCommand : public Command {
public:
    void Execute() override;

private:
    OptionalInject<CurrentCaseContextView> _contextView{this};
    Inject<UnloadCurrentCaseSignal> _unloadCurrentCaseSignal{this};
    Inject<CurrentCaseUnloadedSignal> _currentCaseUnloadedSignal{this};
};

}  // namespace tarnwick
