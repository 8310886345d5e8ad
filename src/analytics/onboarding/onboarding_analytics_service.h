#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/onboarding/onboarding_analytics_service_interface.h"
#include "analytics/providers/swrve_provider.h"
#include "di/command.h"
#include "engine/reflect/ordered_map.h"
#include "frame/observable.h"
#include "signals/onboarding_funnel.h"

namespace tarnwick {

class AbstractLogger;
class EventBase;
class ICaseModel;
class IMinigameScoreModel;
class KVXAnalyticsServiceProvider;
class PlayerModel;
struct MinigameCompletedSignal;
struct MinigameResultsCompletedSignal;
struct MinigameTutorialPopupClosed;
struct NewCrimeScenePopupDismissedSignal;
struct NewMedalPopupDismissedSignal;
struct RequestSaveSignal;
struct TraitPopupDismissedSignal;

/// The publisher's names of the funnel's steps, "<code>_<description>", in the order of the funnel.
struct AnalyticsKVXConst {
    static const std::array<const char*, 51> TUTORIAL_STEPS;
};

/// Kept for the funnel, and never read.
class AnalyticsOnboardingModel {
public:
    OrderedMap<int, bool> ListAnalyticsOnboardingStepModel;
};

/// Turns each funnel step into one event for each provider, and derives the steps that only popups and the forensic
/// games show. Once monitoring has started it records the furthest step in the profile, and reports no earlier one.
class AnalyticsOnboardingService : public IAnalyticsOnboardingService, public Injectable {
public:
    void PostConstruct() override;
    void StartMonitoring(const OnboardingModel* onboardingModel) override;
    void StopMonitoring() override;

    void SendEventToSwrve(int step, AnalyticsTutorialSteps phase, const std::optional<SwrvePayload>& payload = {});
    /// "tutorial.S01firststart", "tutorial.S2801menu2".
    static std::string KeyName(int step, AnalyticsTutorialSteps phase);
    /// Null when the publisher has no name for the step.
    static std::optional<std::string> KVXTypeName(int step);

private:
    template <class Source, class Callback>
    void Listen(Source& source, Callback callback);

    void AnalyticsLogger(int step);
    int LastStep() const;
    void OnStep(int step, AnalyticsTutorialSteps phase);
    void OnNewCrimeScenePopupDismissed();
    void OnNewMedalPopupDismissed();
    void OnMinigameTutorialPopupClosed();
    void OnTraitPopupDismissed();
    void OnMinigameCompleted(const std::shared_ptr<IMinigameScoreModel>& scoreModel);
    void OnMinigameResultsCompleted();
    void OnNextCaseUnlocked(const ObservableChangeset<bool>& change);
    /// Moves the tutorial progress of older saves into `lastAnalyticsTutorialComplete`.
    void OnOnboardingStarted();

    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<SwrveInfoModel> _swrveInfoModel{this};
    Inject<AnalyticsOnboardingSignal> _analyticsOnboardingSignal{this};
    Inject<TraitPopupDismissedSignal> _traitPopupDismissedSignal{this};
    Inject<NewCrimeScenePopupDismissedSignal> _newCrimeScenePopupDismissedSignal{this};
    Inject<NewMedalPopupDismissedSignal> _newMedalPopupDismissedSignal{this};
    Inject<MinigameTutorialPopupClosed> _minigameTutorialPopupClosed{this};
    Inject<MinigameResultsCompletedSignal> _minigameResultsCompletedSignal{this};
    Inject<MinigameCompletedSignal> _minigameCompletedSignal{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
    Inject<AnalyticsOnboardingModel> _analyticsOnboardingModel{this};
    Inject<AbstractLogger> _logger{this};

    std::shared_ptr<PlayerModel> _playerModel;
    std::shared_ptr<ICaseModel> _caseModel;
    std::vector<EventBase*> _sources;
};

/// Starts the funnel's monitoring when the tutorial runs.
class AnalyticsOnboardingServiceInitCommand : public Command {
public:
    void Execute() override;

private:
    OptionalInject<OnboardingModel> _onboardingModel{this};
    Inject<IAnalyticsOnboardingService> _analyticsOnboardingService{this};
};

/// A step of the second case, sent as it is rather than through the funnel's signal, unless a later one is recorded.
class AnalyticsOnboardingCase2Command : public Command {
protected:
    struct Case2Step {
        int step;
        const char* eventName;
        const char* kvxType;
        std::optional<SwrvePayload> payload;
    };

    void Send(const Case2Step& step);

private:
    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<AbstractLogger> _logger{this};
};

/// The player picked the second case on the map for the first time.
class AnalyticsOnboardingPlayCase2Command : public AnalyticsOnboardingCase2Command {
public:
    void Execute() override;
};

/// The second case loads for the first time.
class AnalyticsOnboardingLoadCase2Command : public AnalyticsOnboardingCase2Command {
public:
    void Execute() override;
};

}  // namespace tarnwick
