#pragma once

#include "di/command.h"

namespace tarnwick {

class CurrencyAnimationService;
class ICaseModel;
class ICurrencyService;
class ICutsceneService;
class ILaboratoryAnalysisCostService;
class ILaboratoryClueModel;
class ILocalNotificationService;
class ITimeService;
class TimerModel;
struct AchievementInstantAnalysisSignal;
struct AnalyticsKVXInAppCurrencySignal;
struct CollectLaboratoryClueAnalysisSignal;
struct CollectTimerSignal;
struct CurrencyAnimationCompleteSignal;
struct HideDialogViewCompletedSignal;

/// Starts a clue's timer, which runs on while the game is closed.
class StartLaboratoryClueAnalysisCommand : public Command {
public:
    void Execute() override;

private:
    void OnTimerSet(const std::shared_ptr<TimerModel>& timer);

    Inject<ILaboratoryClueModel> _clue{this};
    Inject<ITimeService> _timeService{this};
    Inject<ILocalNotificationService> _localNotificationService{this};
};

/// Finishes a running analysis for its skip price and collects it. It never fails, so that its chain frees the input.
class BuyoutTimerForLaboratoryClueCommand : public Command {
public:
    void Execute() override;

private:
    void Pay(int price);
    void CompleteAnalysis();

    Inject<ILaboratoryClueModel> _clue{this};
    Inject<bool> _alreadyPaid{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<CurrencyAnimationService> _currencyAnimationService{this};
    Inject<ITimeService> _timeService{this};
    Inject<ILocalNotificationService> _localNotificationService{this};
    Inject<CurrencyAnimationCompleteSignal> _currencyAnimationCompleteSignal{this};
    Inject<CollectLaboratoryClueAnalysisSignal> _collectLaboratoryClueAnalysisSignal{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
    Inject<AchievementInstantAnalysisSignal> _achievementInstantAnalysisSignal{this};
};

/// Collects a result, or tells a collected one again, and waits until the story has been told.
class CollectLaboratoryClueAnalysisCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ILaboratoryClueModel> _clue{this};
    Inject<ICutsceneService> _cutsceneService{this};
    Inject<ILaboratoryAnalysisCostService> _costService{this};
    Inject<CollectTimerSignal> _collectTimerSignal{this};
    Inject<HideDialogViewCompletedSignal> _hideDialogViewCompletedSignal{this};
};

}  // namespace tarnwick
