#pragma once

#include <memory>

#include "di/command.h"
#include "engine/scene/routine.h"
#include "frame/observable.h"

namespace tarnwick {

class ICaseModel;
class ISaveBuffer;
class PlayerModel;
class PlayerProgressionService;

/// Stores the open case's two documents in the inventory without holding up the frame.
class ICaseProgressionSaveService {
public:
    virtual ~ICaseProgressionSaveService() = default;

    virtual Observable<bool>& IsBusy() = 0;
    /// Resolves when both documents are stored, or at once when no case is open or a save is running. It never fails.
    virtual Promise<> Save() = 0;
};

/// Takes a snapshot of the case on the main thread, and serialises each document on a worker of its own.
class MultiThreadedCaseProgressionSaveService : public ICaseProgressionSaveService, public Injectable {
public:
    Observable<bool>& IsBusy() override { return _isBusy; }
    Promise<> Save() override;

private:
    struct Snapshot;

    std::shared_ptr<Snapshot> TakeSnapshot(const ICaseModel& caseModel) const;
    void Store(const Snapshot& snapshot);

    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<PlayerModel> _playerModel{this};
    Observable<bool> _isBusy{this};
};

/// Stores the open case on worker threads, and waits for that.
class SaveCaseProgressionCommand : public Command {
public:
    void Execute() override { ReleaseAfter(_caseProgressionSaveService->Save()); }

private:
    Inject<ICaseProgressionSaveService> _caseProgressionSaveService{this};
};

/// Stores the open case in the inventory at once, so that the profile save that follows carries it.
class UpdatePlayerProfileCaseProgressionDetailsCommandIfNeeded : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<PlayerModel> _playerModel{this};
};

/// Holds its sequence until saving may run.
class WaitForSaveCompleteIfNeededCommand : public Command {
public:
    void Execute() override;

private:
    Routine WaitForSaveEnabled();

    Inject<ISaveBuffer> _saveBuffer{this};
};

}  // namespace tarnwick
