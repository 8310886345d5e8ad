#pragma once

#include "ui_kit/popups/popup_commands.h"

namespace tarnwick {

class AdsService;
class ITimeService;
class PlayerModel;
struct HideAdsContainerSignal;
struct RequestSaveSignal;

/// Starts the ads service.
class InitializeAdServiceCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AdsService> _adsService{this};
};

/// Starts a new day of video views once the timer that ends at midnight has run out.
class UpdateMopubAdsTimerCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ITimeService> _timeService{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
};

/// Takes down the panel that offers a video.
class HideAdsContainerCommand : public Command {
public:
    void Execute() override;

private:
    Inject<HideAdsContainerSignal> _hideAdsContainerSignal{this};
};

/// Tells the player that a video could not be played.
class AddMopubAdErrorPopupCommand : public AddPopupCommand {
    PopupRequest GetPayload() override;
};

}  // namespace tarnwick
