#pragma once

#include "profile/save_problem.h"
#include "ui_kit/popups/popup_commands.h"

namespace tarnwick {

struct BadInternetConnectionModel;
struct ReloadLandingMenuSignal;

/// Tells the player, above any other popup, that the connection is bad, and waits until that popup has closed.
class BadInternetConnectionCommand : public Command {
public:
    void Execute() override;

private:
    Inject<BadInternetConnectionModel> _model{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
};

/// Tells the player that the backend holds a newer save. The only way on is the landing menu, where Play fetches it.
class AddNoBackendAuthorizationPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;

private:
    Inject<ReloadLandingMenuSignal> _reloadLandingMenuSignal{this};
};

/// Tells the player that the profile could not be loaded, and the likely cause.
class AddPlayerProfileInitializationFailedPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;

private:
    Inject<SaveProblem> _problem{this};
};

/// Whether the player has been told of a failed save since the last one that succeeded.
struct SaveFailureNotice {
    bool IsTold = false;
};

/// Tells the player that saving has failed, and the likely cause: at the first failure, and then not again until a
/// save has succeeded, so that a full disk does not bury the game in popups.
class AddSaveFailedPopupCommand : public AddPopupCommand {
protected:
    std::optional<Promise<>> AddPopup() override;
    PopupRequest GetPayload() override;

private:
    Inject<SaveProblem> _problem{this};
    Inject<SaveFailureNotice> _notice{this};
};

/// Lets the next failed save be told again.
class ForgetSaveFailureNoticeCommand : public Command {
public:
    void Execute() override { _notice->IsTold = false; }

private:
    Inject<SaveFailureNotice> _notice{this};
};

/// Tells the player that the save files could not be read, and that they have been kept aside, and where.
class AddSaveFileSetAsidePopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;
};

/// Tells the player that the save files come from a newer version of the game, and where a copy of them is kept.
class AddNewerSaveKeptPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;
};

/// Tells the player that the backend's copy of the progress has replaced the device's, and where the device's files
/// are kept.
class AddDeviceCopyKeptPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;
};

/// Tells the player, once back on the map, that the case could not be opened, and the likely cause.
class AddCaseOpenFailedPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;

private:
    Inject<CommandFailure> _failure{this};
};

/// Tells the player that the backend is switched off.
class DisableBackendPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;
};

}  // namespace tarnwick
