#pragma once

#include "di/command.h"
#include "economy/events/special_event_signals.h"
#include "ui_kit/popups/popup_commands.h"

namespace tarnwick {

class ICurrencyService;
class IExtendedLocalizationManager;
class IGameConfigDatabase;
class IPopupManager;
class ISpecialEventModel;
class SpecialEventsService;
struct AnalyticsNamedEventSignal;
struct RequestSaveSignal;

/// Shows the concert's popup when the concert may start here and has not yet. Its subclasses name the place.
class ValidateSpecialEventsCommand : public Command {
public:
    void Execute() override { CheckForLumira(); }

    /// The energy cap of the place, or -1 where it has none. Nothing asks for it yet.
    virtual int GetEnergyCap() const { return -1; }

protected:
    virtual SpecialEventLocation EventType() const { return SpecialEventLocation::None; }

    Inject<IGameConfigDatabase> _gameConfigDatabase{this};

private:
    void CheckForLumira();

    Inject<SpecialEventsService> _specialEventsService{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IPopupManager> _popupManager{this};
};

/// The map's check, as the map starts. Its energy cap is the starter pack's remaining energy.
class ValidateSpecialEventsSagaMapCommand : public ValidateSpecialEventsCommand {
public:
    int GetEnergyCap() const override;

private:
    SpecialEventLocation EventType() const override { return SpecialEventLocation::SagaMap; }
};

/// The case screen's check, after the tracker closes. Its energy cap is one game's energy; the concert is never offered
/// there.
class ValidateSpecialEventsMainMenuCommand : public ValidateSpecialEventsCommand {
public:
    int GetEnergyCap() const override;

private:
    SpecialEventLocation EventType() const override { return SpecialEventLocation::MainMenu; }
};

/// The concert's popup, from the map's menu.
class LumiraConcertShowPopupCommand : public Command {
public:
    void Execute() override;

private:
    Inject<SpecialEventsService> _specialEventsService{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<AnalyticsNamedEventSignal> _analyticsNamedEventSignal{this};
};

/// Starts the concert's timer once its popup has closed.
class LumiraConcertStartTimerCommand : public Command {
public:
    void Execute() override;

private:
    Inject<SpecialEventsService> _specialEventsService{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
};

/// Gives the concert's energy, waits for the fireworks, then shows the popup again and ends the concert for today.
class LumiraConcertCollectRewardCommand : public Command {
public:
    void Execute() override;

private:
    void OnAnimationComplete();

    Inject<SpecialEventsService> _specialEventsService{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
    Inject<LumiraConcertAnimationCompleteSignal> _animationCompleteSignal{this};
    Inject<AnalyticsNamedEventSignal> _analyticsNamedEventSignal{this};

    std::shared_ptr<ISpecialEventModel> _model;
};

/// Queues the starter pack's popup.
class StarterPackPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;
};

}  // namespace tarnwick
