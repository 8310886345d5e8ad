#pragma once

#include "backend/backend_signals.h"
#include "di/command.h"

namespace tarnwick {

class ConnectionUtility;

/// Ends the checks that come before start-up proper.
class CompleteSynchronizationProcessCommand : public Command {
public:
    void Execute() override { _synchronizationCompletedSignal->Dispatch(); }

private:
    Inject<SynchronizationCompletedSignal> _synchronizationCompletedSignal{this};
};

/// On a bad connection, stops its own sequence and lets start-up go on without synchronising.
class BypassSynchronizationIfNoNetworkCommand : public Command {
public:
    void Execute() override;

private:
    void OnGoodConnection();
    void OnBadConnection();
    void StopListening();

    Inject<ConnectionUtility> _connectionUtility{this};
    Inject<SynchronizationCompletedSignal> _synchronizationCompletedSignal{this};
};

/// Brings up the synchronisation's progress bar.
class ShowUpdaterUICommand : public Command {
public:
    void Execute() override { _showUpdaterPopupSignal->Dispatch(); }

private:
    Inject<ShowUpdaterPopupSignal> _showUpdaterPopupSignal{this};
};

/// Takes the progress bar away again.
class HideUpdaterUICommand : public Command {
public:
    void Execute() override { _hideUpdaterPopupSignal->Dispatch(); }

private:
    Inject<HideUpdaterPopupSignal> _hideUpdaterPopupSignal{this};
};

}  // namespace tarnwick
