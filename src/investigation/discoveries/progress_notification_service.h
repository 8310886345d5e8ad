/*
 * Holds what the announcements of one case need while it is monitored: the model, the event
 * sources subscribed to, and the popups keyed by their payload. Change handlers lead to the
 * announcing methods, and OnPopupClosed ends the cycle by clearing what the closed popup stood
 * for. The pending lists live in the case model, not here, so they remain when monitoring stops.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "di/inject.h"
#include "investigation/discoveries/progress_notification_service_interface.h"
#include "profile/saved/medal_type.h"

namespace tarnwick {

class EventBase;
class ICaseComponentModel;
class IPopupManager;
class RewardData;
struct AchievementCompleteCaseSignal;
struct AchievementSolveCaseSignal;
struct AdditionalInvestigationCompletedSignal;
struct CaseCompletePopupSignal_WendrixKeldrove;
struct CaseProgressionChangedSignal;
struct ForceMedalNotificationSignal;
struct ForceModelNofiticationSignal;
struct ForceNestedModelNofiticationSignal;
struct NewCaseTraitPopupSignal;
struct NewCluePopupSignal;
struct NewCrimeScenePopupSignal;
struct NewGameTypePopupSignal;
struct NewMedalPopupDismissedSignal;
struct NewMedalPopupSignal;
struct NewSuspectPopupSignal;
struct NewSuspectTraitPopupSignal;
struct PopupPayload;
struct RegisterPopupPayloadForCaseComponentIdSignal;
struct RegisterPopupPayloadForMedalTypeSignal;
struct RegisterPopupPayloadForRewardDataSignal;
struct RequestSaveSignal;
struct SuspectAccusationCompleteSignal;

/// Watches one case, from its opening until it is left.
class ProgressNotificationService : public IProgressNotificationService, public Injectable {
public:
    // Shares ownership of the model until StopMonitoring or the next start. The model must not be
    // null, as its signals are used at once.
    void StartMonitoring(std::shared_ptr<ICaseModel> caseModel) override;
    // May be called when nothing is monitored: the source list is then empty and the model null,
    // and both steps accept that.
    void StopMonitoring() override;

private:
    using Component = std::shared_ptr<ICaseComponentModel>;
    using Popup = std::shared_ptr<PopupPayload>;

    // The source must offer Add and convert to `EventBase`. The template is defined in the source
    // file, so it can be used only there.
    template <class Source, class Callback>
    void Listen(Source& source, Callback callback);

    void OnCaseChanged();
    void OnStateChanged(const Component& component, bool wasUnknown);
    void OnNestedStateChanged(const Component& parent, const Component& child, bool wasUnknown);
    void Announce(const Component& component);
    void AnnounceAgain(const Component& component);
    void AnnounceNested(const Component& parent, const Component& child);
    void Remember(const ICaseComponentModel& component);

    void OnAccusationComplete(bool isCulprit);
    void OnAdditionalInvestigationCompleted();
    // Runs when the stars change and again after silver is awarded, as either condition may be the
    // last to be met.
    void CheckForGold();
    // Records the medal and requests a save but shows nothing. AnnounceMedal is separate, so a
    // replay can show a medal without awarding it again.
    void Award(MedalType medal);
    void AnnounceMedal(MedalType medal);

    void OnPopupClosed(const Popup& popup);

    Inject<IPopupManager> _popupManager{this};
    Inject<ForceModelNofiticationSignal> _forceModelNofiticationSignal{this};
    Inject<ForceNestedModelNofiticationSignal> _forceNestedModelNofiticationSignal{this};
    Inject<ForceMedalNotificationSignal> _forceMedalNotificationSignal{this};
    Inject<AdditionalInvestigationCompletedSignal> _additionalInvestigationCompletedSignal{this};
    Inject<SuspectAccusationCompleteSignal> _suspectAccusationCompleteSignal{this};
    Inject<RegisterPopupPayloadForCaseComponentIdSignal> _registerComponentPopupSignal{this};
    Inject<RegisterPopupPayloadForMedalTypeSignal> _registerMedalPopupSignal{this};
    Inject<RegisterPopupPayloadForRewardDataSignal> _registerRewardPopupSignal{this};
    Inject<NewCrimeScenePopupSignal> _newCrimeScenePopupSignal{this};
    Inject<NewGameTypePopupSignal> _newGameTypePopupSignal{this};
    Inject<NewCluePopupSignal> _newCluePopupSignal{this};
    Inject<NewSuspectPopupSignal> _newSuspectPopupSignal{this};
    Inject<NewSuspectTraitPopupSignal> _newSuspectTraitPopupSignal{this};
    Inject<NewCaseTraitPopupSignal> _newCaseTraitPopupSignal{this};
    Inject<NewMedalPopupSignal> _newMedalPopupSignal{this};
    Inject<NewMedalPopupDismissedSignal> _newMedalPopupDismissedSignal{this};
    Inject<CaseProgressionChangedSignal> _caseProgressionChangedSignal{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
    Inject<AchievementSolveCaseSignal> _achievementSolveCaseSignal{this};
    Inject<AchievementCompleteCaseSignal> _achievementCompleteCaseSignal{this};
    Inject<CaseCompletePopupSignal_WendrixKeldrove> _caseCompletePopupSignal{this};

    // Null outside monitoring. The handlers use it without a check, since their subscriptions are
    // removed before it is cleared.
    std::shared_ptr<ICaseModel> _caseModel;
    // Not owned. StopMonitoring walks this list to unsubscribe.
    std::vector<EventBase*> _sources;
    /// One popup may announce several traits.
    std::map<Popup, std::vector<std::string>> _componentPopups;
    // Ordered by the payload's pointer, so two payloads with equal content are still separate
    // entries.
    std::map<Popup, MedalType> _medalPopups;
    std::map<Popup, std::shared_ptr<RewardData>> _rewardPopups;
};

}  // namespace tarnwick
