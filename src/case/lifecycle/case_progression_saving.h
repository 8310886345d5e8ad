#pragma once

#include <memory>

#include "di/command.h"
#include "profile/saving/case_progression_save_service.h"

namespace tarnwick {

class ICaseModel;
class PlayerModel;
class PlayerProgressionService;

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

/// Stores the open case in the inventory at once, so that the profile save that follows carries it.
class UpdatePlayerProfileCaseProgressionDetailsCommandIfNeeded : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<PlayerModel> _playerModel{this};
};

}  // namespace tarnwick
