#pragma once

#include "di/command.h"

namespace tarnwick {

class GenericPopupModel;
class IExtendedLocalizationManager;
class IPopupManager;
struct ApplicationPauseSignal;
struct ClosePopupWithAssetIDSignal;
struct LeaveAppCancelSignal;
struct LeaveAppConfirmSignal;

/// Warns that a link leads out of the game, but opens none. After OK the popup shows the address instead, and closes by
/// itself once the player has been away and come back. The command ends with its popup, however that is closed.
class LeaveAppWithUrlCommand : public Command {
public:
    void Execute() override;

private:
    void OnConfirm();
    void ShowAddress();
    void OnApplicationPause(bool paused);
    void Finish();

    Inject<std::string> _url{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<LeaveAppConfirmSignal> _leaveAppConfirmSignal{this};
    Inject<LeaveAppCancelSignal> _leaveAppCancelSignal{this};
    Inject<ApplicationPauseSignal> _applicationPauseSignal{this};
    Inject<ClosePopupWithAssetIDSignal> _closePopupWithAssetIDSignal{this};

    std::shared_ptr<GenericPopupModel> _warning;
};

}  // namespace tarnwick
