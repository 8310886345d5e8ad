/*
 * Declares a service that is given a case through StartMonitoring and follows it with private
 * handlers, together with the command that holds the two things needed to start it. The service's
 * own state is the case, a running flag and the list of event sources; its other fields are
 * injected handles. StartMonitoring has to come first, because _caseModel is null until a case is
 * given. The command knows the service only by its interface, so it depends on none of the private
 * parts.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/in_game/in_game_analytics_service_interface.h"
#include "di/command.h"
#include "di/inject.h"
#include "frame/observable.h"

namespace tarnwick {

// Forward declarations are enough because these types appear below only behind references, shared
// pointers and Inject handles. A source file that calls their members has to include the full
// headers; ICaseModel is declared by the interface header.
class AbstractLogger;
class EventBase;
class GameModel;
class ICaseComponentModel;
class IChapterModel;
class ICrimeSceneModel;
class IExtendedLocalizationManager;
class IForensicsClueModel;
class ILaboratoryClueModel;
class ISuspectModel;
class KVXAnalyticsServiceProvider;
class PlayerModel;
class PlayerProgressionService;
class SwrveAnalyticsServiceProvider;
class SwrveInfoModel;
struct AccuseSuspectSignal;
struct AdditionalInvestigationCompletedSignal;
struct AnalyticsCompleteCurrentChapterSignal;
struct AnalyticsDialogSkippedSignal;
struct AnalyticsGameStartedSignal;
struct AnalyticsKVXShortGameActionSignal;
struct AnalyticsOnboardingPlayCase2Signal;
struct AnalyticsQuitAppCrimeSceneSignal;
struct AnalyticsTargetStarsReachedSignal;
struct AnalyticsUserInfoKVXSignal;
struct AnalyticsUserUpdateSignal;
struct ApplicationPauseSignal;
struct ApplicationQuitSignal;
struct RequestSaveSignal;
struct UnlockNewChapterSignal;

/// Reports the progress made in the open case, and keeps the time played in the case and in its chapter.
class AnalyticsInGameService : public IAnalyticsInGameService, public Injectable {
public:
    // These are plain C strings, so == between two of them compares addresses and not text.
    static constexpr const char* kShortActionSkipped = "dialogue_skipped";
    static constexpr const char* kStepTimingScene = "scene";
    static constexpr const char* kStepTimingCase = "case";
    static constexpr const char* kStepTimingChapter = "chapter";

    // The pointer comes by value, so an implementation can move it into _caseModel without another
    // reference count change.
    void StartMonitoring(std::shared_ptr<ICaseModel> caseModel) override;
    void StopMonitoring() override;
    void TrackDialogSkipped(const std::string& dialogId) override;

private:
    using Component = std::shared_ptr<ICaseComponentModel>;

    // Only declared here, so it can be instantiated only in a source file that also defines it.
    template <class Source, class Callback>
    void Listen(Source& source, Callback callback);

    void OnGameStarted();
    // The changeset carries the previous and the new value, which lets a handler tell a real
    // switch from false to true from other notifications.
    void OnCaseStartedForTheFirstTime(const ObservableChangeset<bool>& change);
    void OnNextCaseUnlocked(const ObservableChangeset<bool>& change);
    // The earlier state arrives as an argument in this handler and its siblings, since no field of
    // the class remembers it.
    void OnCrimeSceneStateChanged(const std::shared_ptr<ICrimeSceneModel>& crimeScene, bool wasUnknown);
    void OnForensicsClueStateChanged(const std::shared_ptr<IForensicsClueModel>& clue, bool wasUnknown);
    void OnLaboratoryClueStateChanged(const std::shared_ptr<ILaboratoryClueModel>& clue, bool wasUnknown);
    void OnSuspectStateChanged(const std::shared_ptr<ISuspectModel>& suspect, bool wasUnknown);
    void OnSuspectAccused(const std::shared_ptr<ISuspectModel>& suspect);
    void OnNestedStateChanged(const Component& parent, const Component& child, bool wasUnknown);
    void OnChapterUnlocked(const std::shared_ptr<IChapterModel>& chapter);
    void OnChapterChanged(const std::shared_ptr<IChapterModel>& chapter);
    void OnChapterCompleted(const std::shared_ptr<IChapterModel>& chapter);
    void OnAdditionalInvestigationCompleted();
    void OnTargetStarsReached();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    void SendCaseSummary();
    // No field of this class holds a start time or a total, so what the clocks measure is kept
    // outside the object.
    void StartCaseClock();
    void StopCaseClock();
    void StartChapterClock();
    void StopChapterClock();
    void SaveCaseProgression();

    int Level() const;
    std::string LastScene() const;
    std::string LocalizedName(const ICaseComponentModel& component) const;

    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<SwrveInfoModel> _swrveInfoModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<AbstractLogger> _logger{this};

    Inject<AnalyticsGameStartedSignal> _analyticsGameStartedSignal{this};
    Inject<AnalyticsTargetStarsReachedSignal> _analyticsTargetStarsReachedSignal{this};
    Inject<AnalyticsCompleteCurrentChapterSignal> _analyticsCompleteCurrentChapterSignal{this};
    Inject<AnalyticsDialogSkippedSignal> _analyticsDialogSkippedSignal{this};
    Inject<AccuseSuspectSignal> _accuseSuspectSignal{this};
    Inject<UnlockNewChapterSignal> _unlockNewChapterSignal{this};
    Inject<AdditionalInvestigationCompletedSignal> _additionalInvestigationCompletedSignal{this};
    Inject<ApplicationPauseSignal> _applicationPauseSignal{this};
    Inject<ApplicationQuitSignal> _applicationQuitSignal{this};

    Inject<AnalyticsOnboardingPlayCase2Signal> _analyticsOnboardingPlayCase2Signal{this};
    Inject<AnalyticsQuitAppCrimeSceneSignal> _analyticsQuitAppCrimeSceneSignal{this};
    Inject<AnalyticsKVXShortGameActionSignal> _analyticsKVXShortGameActionSignal{this};
    Inject<AnalyticsUserUpdateSignal> _analyticsUserUpdateSignal{this};
    Inject<AnalyticsUserInfoKVXSignal> _analyticsUserInfoKVXSignal{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};

    // Shared ownership: the case cannot be destroyed while this is set, so it has to be reset to
    // let the case go.
    std::shared_ptr<ICaseModel> _caseModel;
    bool _isMonitoring = false;
    // Non-owning pointers. A source must outlive its entry here, or detaching from it would use a
    // dangling pointer.
    std::vector<EventBase*> _sources;
};

/// Starts watching the case that is opening.
class StartInGameAnalyticsMonitoringCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseModel> _caseModel{this};
    Inject<IAnalyticsInGameService> _analyticsInGameService{this};
};

}  // namespace tarnwick
