#pragma once

#include <string>

#include "di/command.h"

namespace tarnwick {

class ICutsceneService;
class ILaboratoryClueModel;
struct DialogCompletedSignal;
struct DialogHiddenSignal;
struct DialogShownSignal;
struct HideDialogViewCompletedSignal;
struct HideDialogViewSignal;
struct LaunchLaboratoryDialogSignal;
struct PrepareDialogViewCompletedSignal;
struct PrepareDialogViewSignal;
struct ShowDialogViewSignal;

/// Waits while the overlay loads a script's pictures and lays out its first line.
class PrepareDialogViewCommand : public Command {
public:
    void Execute() override;

private:
    Inject<std::string> _scriptID{this};
    Inject<PrepareDialogViewSignal> _prepareDialogViewSignal{this};
    Inject<PrepareDialogViewCompletedSignal> _prepareDialogViewCompletedSignal{this};
};

/// Plays the prepared script, and ends when the player has read or skipped it.
class ShowDialogViewCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ShowDialogViewSignal> _showDialogViewSignal{this};
    Inject<DialogCompletedSignal> _dialogCompletedSignal{this};
    Inject<DialogShownSignal> _dialogShownSignal{this};
};

/// Plays the prepared script, and holds further cutscenes back until they are enabled again.
class ShowSingleCutscene : public ShowDialogViewCommand {
public:
    void Execute() override;

private:
    Inject<ICutsceneService> _cutsceneService{this};
};

/// Takes the overlay away.
class HideDialogViewCommand : public Command {
public:
    void Execute() override;

private:
    Inject<HideDialogViewSignal> _hideDialogViewSignal{this};
    Inject<HideDialogViewCompletedSignal> _hideDialogViewCompletedSignal{this};
    Inject<DialogHiddenSignal> _dialogHiddenSignal{this};
};

/// Switches off the canvases of the objects tagged "DisableDuringCutscenes".
class HideElementsBehindCutscenes : public Command {
public:
    void Execute() override;
};

/// Switches those canvases on again.
class ShowElementsBehindCutscenes : public Command {
public:
    void Execute() override;
};

/// Has the scientist remark on how far a clue's analysis has got.
class LaunchLaboratoryClueSelectionDialogCommand : public Command {
public:
    void Execute() override;

private:
    std::string DialogId() const;

    Inject<ILaboratoryClueModel> _laboratoryClueModel{this};
    Inject<LaunchLaboratoryDialogSignal> _launchLaboratoryDialogSignal{this};
};

}  // namespace tarnwick
