#pragma once

#include "di/command.h"
#include "engine/scene/routine.h"
#include "frame/observable.h"

namespace tarnwick {

class ISaveBuffer;

/// Stores the open case's two documents in the inventory without holding up the frame.
class ICaseProgressionSaveService {
public:
    virtual ~ICaseProgressionSaveService() = default;

    virtual Observable<bool>& IsBusy() = 0;
    /// Resolves when both documents are stored, or at once when no case is open or a save is running. It never fails.
    virtual Promise<> Save() = 0;
};

/// Stores the open case on worker threads, and waits for that.
class SaveCaseProgressionCommand : public Command {
public:
    void Execute() override { ReleaseAfter(_caseProgressionSaveService->Save()); }

private:
    Inject<ICaseProgressionSaveService> _caseProgressionSaveService{this};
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
