#pragma once

#include "di/command.h"

namespace tarnwick {

class CurrencyAnimationService;
class ICaseModel;
class ICurrencyService;
class PlayerModel;
struct CurrencyAnimationCompleteSignal;

/// Spends the energy of the selected crime scene, and waits for its flight if one was registered.
class ConsumeEnergyCrimeSceneCommand : public Command {
public:
    void Execute() override;

protected:
    virtual bool WaitsForFlight() const { return true; }

private:
    Inject<ICaseModel> _caseModel{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<CurrencyAnimationCompleteSignal> _currencyAnimationCompleteSignal{this};
};

/// The same for the tutorial's launch, whose first scene never waits.
class ConsumeEnergyForCrimeSceneWithoutPartnerSelectorCommand : public ConsumeEnergyCrimeSceneCommand {
private:
    bool WaitsForFlight() const override;

    Inject<PlayerModel> _playerModel{this};
};

}  // namespace tarnwick
