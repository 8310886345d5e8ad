#pragma once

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

/// Tells the player that the profile could not be loaded.
class AddPlayerProfileInitializationFailedPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;
};

/// Tells the player that the backend is switched off.
class DisableBackendPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;
};

}  // namespace tarnwick
