#pragma once

#include <string>

#include "di/command.h"

namespace tarnwick {

class ApplicationModel;
class ICaseModel;
class ICutsceneModel;
class ICutsceneService;
class PlayerModel;
struct DialogCompletedSignal;
struct LaunchCutSceneWithCaseProgressionSignal;
struct LaunchDialogSignal;
struct ResetDialogSignal;

/// The base of the commands that work the cutscene queue.
class CutsceneServiceCommand : public Command {
protected:
    Inject<ICutsceneService> _cutsceneService{this};
};

/// Lets the waiting cutscenes play.
class EnableCutscenesCommand : public CutsceneServiceCommand {
public:
    void Execute() override;
};

/// Holds cutscenes back, after waiting for the one that is playing.
class DisableCutscenesCommand : public CutsceneServiceCommand {
public:
    void Execute() override;
};

/// Drops every cutscene, and whatever the overlay shows.
class ResetCutsceneServiceCommand : public CutsceneServiceCommand {
public:
    void Execute() override;

private:
    Inject<ResetDialogSignal> _resetDialogSignal{this};
};

/// Queues the cutscenes that were due or playing when the case was last left.
class ResumeCutSceneCommand : public CutsceneServiceCommand {
public:
    void Execute() override;

private:
    Inject<ICaseModel> _caseModel{this};
};

/// Plays a cutscene and then shows the case's progress; during the tutorial, it plays just the dialog.
class LaunchCutSceneCommand : public Command {
public:
    void Execute() override;

private:
    void OnDialogCompleted(const std::string& scriptId);

    Inject<ICutsceneModel> _cutsceneModel{this};
    Inject<std::string> _scriptID{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<LaunchDialogSignal> _launchDialogSignal{this};
    Inject<DialogCompletedSignal> _dialogCompletedSignal{this};
    Inject<LaunchCutSceneWithCaseProgressionSignal> _launchCutSceneWithCaseProgressionSignal{this};
};

}  // namespace tarnwick
