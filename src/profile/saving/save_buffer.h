#pragma once

#include <optional>

#include "engine/scene/routine.h"
#include "profile/profile_signals.h"

namespace tarnwick {

class ICaseProgressionSaveService;
class IRoutineRunner;
class PlayerProgressionService;
struct ApplicationQuitSignal;

/// Turns many requests for a save into few saves.
class ISaveBuffer {
public:
    virtual ~ISaveBuffer() = default;

    /// False while requests are held back: saving is switched off, or the open case is being serialised.
    virtual bool SaveEnabled() const = 0;
    virtual void EnableSave() = 0;
    /// Does nothing unless `SaveEnabled`.
    virtual void DisableSave(bool alsoLockProgressionService) = 0;
    /// Dropped while another request is pending.
    virtual void RequestSave(SaveInfo saveInfo = {}) = 0;
    /// Saves at once, without any check.
    virtual void Flush(SaveInfo saveInfo = {}) = 0;
};

/// Keeps one pending request and starts the save sequence for it at the end of the frame.
class SaveBuffer : public ISaveBuffer, public Injectable {
public:
    void PostConstruct() override;

    bool SaveEnabled() const override;
    void EnableSave() override;
    void DisableSave(bool alsoLockProgressionService) override;
    void RequestSave(SaveInfo saveInfo = {}) override;
    void Flush(SaveInfo saveInfo = {}) override;

private:
    void StartWaitIfDue();
    Routine FlushLater();
    void FlushPending();
    void OnQuit();

    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<ICaseProgressionSaveService> _caseProgressionSaveService{this};
    Inject<SavePlayerProfileOnBufferReadySignal> _savePlayerProfileOnBufferReadySignal{this};
    Inject<ApplicationQuitSignal> _applicationQuitSignal{this};
    Inject<IRoutineRunner> _routineRunner{this};
    Inject<int> _saveFrameBufferInterval{this, "SaveFrameBufferInterval"};

    std::optional<SaveInfo> _pending;
    RoutineHandle _saveCoroutine;
    bool _saveEnabled = true;
};

}  // namespace tarnwick
