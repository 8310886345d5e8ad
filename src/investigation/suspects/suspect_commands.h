#pragma once

#include <string>

#include "di/command.h"

namespace tarnwick {

class GameModel;
class ICaseModel;
class ICosting;
class ICurrencyService;
class ICutsceneService;
class ISuspectModel;
struct AnalyticsKVXInAppCurrencySignal;
struct CurrencyAnimationCompleteSignal;
struct SuspectAccusationCompleteSignal;
struct SuspectTrialCompleteSignal;

/// The base of the commands that spend stars on one suspect.
class PaidSuspectCommand : public Command {
protected:
    /// False, once the player has been told, when the stars are short. `purpose` is for the analytics.
    bool TryPay(const ICosting& definition, const std::string& purpose);

    Inject<ISuspectModel> _suspect{this};
    Inject<ICaseModel> _caseModel{this};

private:
    Inject<ICurrencyService> _currencyService{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
};

/// Plays a suspect's current interrogation. Only the first time costs stars.
class BeginSuspectInterogationCommand : public PaidSuspectCommand {
public:
    void Execute() override;

private:
    /// Also called directly when no stars fly.
    void OnCurrencyAnimationComplete();

    Inject<ICutsceneService> _cutsceneService{this};
    Inject<CurrencyAnimationCompleteSignal> _currencyAnimationCompleteSignal{this};
};

/// Decides whether the accused is the culprit, which the trial then shows.
class AccuseSuspectCommand : public PaidSuspectCommand {
public:
    void Execute() override;

private:
    Inject<SuspectAccusationCompleteSignal> _suspectAccusationCompleteSignal{this};
};

/// Arrests the culprit, which solves the case.
class SuspectTrialCompleteCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseModel> _caseModel{this};
};

/// Makes the arrest that is still owed when the game was closed during the culprit's trial.
class ResumePendingAccusationCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseModel> _caseModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<SuspectTrialCompleteSignal> _suspectTrialCompleteSignal{this};
};

}  // namespace tarnwick
