#pragma once

#include "di/command.h"
#include "engine/scene/routine.h"
#include "ui_kit/flow/transition_signals.h"

namespace tarnwick {

class ICutsceneService;
class IRoutineRunner;

/// The base of the commands that move the main cover and wait until it has arrived.
class TransitionCommand : public Command {
public:
    /// Lets a running fade end first, and does nothing if the cover is then where it should be.
    void Execute() override;

protected:
    explicit TransitionCommand(TransitionDirection direction) : _direction(direction) {}

    bool IsCoverSentThere() const { return _loadingScreenModel->MainLoadingTransitionDirection == _direction; }
    void RequestTransition(bool instant);

private:
    Routine TransitionWhenReady();

    TransitionDirection _direction;
    Inject<StartTransitionSignal> _startTransitionSignal{this};
    Inject<TransitionCompleteSignal> _transitionCompletedSignal{this};
    Inject<LoadingScreenModel> _loadingScreenModel{this};
    Inject<IRoutineRunner> _routineRunner{this};
};

/// Covers the screen.
class TransitionOutCommand : public TransitionCommand {
public:
    TransitionOutCommand() : TransitionCommand(TransitionDirection::Out) {}
};

/// Reveals the screen.
class TransitionInCommand : public TransitionCommand {
public:
    TransitionInCommand() : TransitionCommand(TransitionDirection::In) {}
};

/// Covers the screen without animating, even if it is covered already.
class TransitionOutInstantaneouslyCommand : public TransitionOutCommand {
    void Execute() override { RequestTransition(true); }
};

/// The base of the transitions that leave the cover to a cutscene that is queued or playing.
class TransitionIfNeededCommand : public TransitionCommand {
public:
    void Execute() override;

protected:
    using TransitionCommand::TransitionCommand;

private:
    Inject<ICutsceneService> _cutsceneService{this};
};

/// Covers the screen unless a cutscene is due.
class TransitionOutIfNeededCommand : public TransitionIfNeededCommand {
public:
    TransitionOutIfNeededCommand() : TransitionIfNeededCommand(TransitionDirection::Out) {}
};

/// Reveals the screen unless a cutscene is due.
class TransitionInIfNeededCommand : public TransitionIfNeededCommand {
public:
    TransitionInIfNeededCommand() : TransitionIfNeededCommand(TransitionDirection::In) {}
};

}  // namespace tarnwick
