/*
 * Holds the state that links separate signals into one report. One service remembers what is open
 * on screen and answers questions about it at any time; the other remembers a single download
 * between its start and its end. Signals drive both through private or public handlers, and the
 * command at the end switches on the screen service's subscriptions, without which its flags never
 * change.
 */
#pragma once

#include <chrono>
#include <string>

#include "di/command.h"
#include "engine/platform/clock.h"
#include "profile/saved/currency_type.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

class GameModel;
class IAnalyticsEconomyService;
class KVXAnalyticsServiceProvider;
class PlayerModel;
class SwrveAnalyticsServiceProvider;
enum class CaseDownloadStatus;
struct AnalyticsUIStoreCreateSignal;
struct AnalyticsUIStoreDestroySignal;
struct ApplicationQuitSignal;
struct CaseDownloadCompletedSignal;
struct CaseDownloadStartedSignal;
struct EnterPreGameSignal;
struct ExitPreGameSignal;
struct HideTrackerSignal;
struct ShowTrackerSignal;

/// Follows the screen the player is on, reports the sections and stores opened, and names the screen for the
/// payloads of other events.
class AnalyticsUIService : public Injectable {
public:
    // These texts go into event payloads, so changing one changes the reported data.
    // TrackStoreOpen adds "_auto" or "_manual" to them, as in "sagamap_manual"; other callers of
    // GetContextValue get them bare.
    static constexpr const char* kSagaMapContext = "sagamap";
    static constexpr const char* kSoftStoreContext = "softStore";
    static constexpr const char* kEnergyStoreContext = "energyStore";
    static constexpr const char* kHardStoreContext = "hardStore";
    static constexpr const char* kPregameContext = "mainmenu_pregame";
    static constexpr const char* kCrimeScenesContext = "mainmenu_crimescenes";
    static constexpr const char* kForensicContext = "mainmenu_forensic";
    static constexpr const char* kSuspectsContext = "mainmenu_suspects";
    static constexpr const char* kLaboratoryContext = "mainmenu_laboratory";
    static constexpr const char* kTabletContext = "mainmenu_tablet";

    void Initialize();
    // Reads the current flags and changes nothing, so the answer holds for the moment of the call.
    // Callers must be ready for empty text, which means that no known screen matched.
    std::string GetContextValue(ActivationType activationType) const;
    // Sends the opening event but doesn't touch the open flags; those follow the create and
    // destroy signals.
    void TrackStoreOpen(CurrencyType currency, ActivationType activationType);
    // The reference is to the live field, which the next opened section overwrites. Copy the text
    // to keep it longer. It is empty before the first section.
    const std::string& AnalyticsSectionEventName() const { return _analyticsSectionEventName; }

private:
    // This and the next three handlers just record state; none of them sends an event.
    void OnTabletShown() { _isTabletOpened = true; }
    void OnTabletHidden() { _isTabletOpened = false; }
    void OnPreGameEntered() { _isInPregame = true; }
    void OnPreGameExited() { _isInPregame = false; }
    void OnStoreCreated(CurrencyType currency);
    void OnStoreDestroyed(CurrencyType currency);
    void OnSectionOpened(UserInputUI input);
    bool* StoreFlag(CurrencyType currency);

    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<IAnalyticsEconomyService> _analyticsEconomyService{this};
    Inject<GameModel> _gameModel{this};
    Inject<ShowTrackerSignal> _showTrackerSignal{this};
    Inject<HideTrackerSignal> _hideTrackerSignal{this};
    Inject<EnterPreGameSignal> _enterPreGameSignal{this};
    Inject<ExitPreGameSignal> _exitPreGameSignal{this};
    Inject<AnalyticsUIStoreCreateSignal> _analyticsUIStoreCreateSignal{this};
    Inject<AnalyticsUIStoreDestroySignal> _analyticsUIStoreDestroySignal{this};
    Inject<AnalyticsUISignal> _analyticsUISignal{this};

    // The flags are independent, not one state: the tablet and a store can be open together.
    // GetContextValue decides which one counts.
    bool _isTabletOpened = false;
    bool _isInPregame = false;
    bool _isSoftStoreOpened = false;
    bool _isHardStoreOpened = false;
    bool _isEnergyStoreOpened = false;
    // The currency of the last store that TrackStoreOpen accepted; closing a store leaves it as it
    // is. While it is Undefined, an Auto request can't yield a store context.
    CurrencyType _currentStoreCurrency = CurrencyType::Undefined;
    std::string _analyticsSectionEventName;
};

/// Reports the download of a case's content, and a download that the player quit.
class IAnalyticsDownloadService {
public:
    // The interface has no operations because signals drive the work; the virtual destructor lets
    // an owner delete the service through it.
    virtual ~IAnalyticsDownloadService() = default;
};

class AnalyticsDownloadService : public IAnalyticsDownloadService, public Injectable {
public:
    void OnCaseDownloadStarted(int caseNumber);
    // Expects the matching start beforehand, since the duration is counted from the time recorded
    // there.
    void OnCaseDownloadCompleted(int caseNumber, CaseDownloadStatus status);

    void PostConstruct() override;

private:
    void SendDownloadEvent(int caseNumber, CaseDownloadStatus status);
    // Reports a running download as aborted, because no completion has cleared its number by then.
    void OnQuit();

    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<ApplicationQuitSignal> _applicationQuitSignal{this};
    // The map's downloads report to these while it is open.
    OptionalInject<CaseDownloadStartedSignal> _caseDownloadStartedSignal{this};
    OptionalInject<CaseDownloadCompletedSignal> _caseDownloadCompletedSignal{this};
    // A positive number marks a download in progress; -1 means none. OnQuit depends on this to
    // tell whether there is anything to report.
    int _downloadingCaseNumber = -1;
    /// On the game's calendar, so that a test that skips time sees the download last.
    LocalTime _caseDownloadStartTimestamp{};
};

/// Starts the screen analytics once the loading screen is there.
class InitializeAnalyticsServiceCommand : public Command {
public:
    void Execute() override;

private:
    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<AnalyticsUIService> _analyticsUIService{this};
    Inject<PlayerModel> _playerModel{this};
};

}  // namespace tarnwick
