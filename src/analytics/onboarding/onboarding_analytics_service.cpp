/*
 * Sends tutorial steps to Swrve and KVX, and stores in the player profile how far the player has
 * come, so that earlier steps are not sent again. Steps arrive by the onboarding signal with their
 * own number, or from popup, minigame and case handlers that supply one; both routes end in
 * SendEventToSwrve. PostConstruct attaches the first route, StartMonitoring the others, and
 * StopMonitoring detaches them all. The case 2 commands send by themselves but share
 * lastAnalyticsTutorialComplete, where their 54 and 55 rank after the tutorial's 1 to 46.
 */
#include "analytics/onboarding/onboarding_analytics_service.h"

#include <fmt/format.h>

#include <chrono>
#include <map>

#include "analytics/providers/kvx_provider.h"
#include "case/model/case_model_interface.h"
#include "di/injector.h"
#include "frame/logging/abstract_logger.h"
#include "investigation/suspects/suspect_signals.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "minigames/frame/forensic/minigame_score_model.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/profile_signals.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"

namespace tarnwick {
namespace {

using enum AnalyticsTutorialSteps;

constexpr const char* kKVXContext = "ftue";
constexpr const char* kContinueInPopup = "CONTINUE tapped in popup";
// Both ends are inclusive. A further sub-step without a description has to fall inside this range,
// or AnalyticsLogger reports it as an error.
constexpr int kFirstMinigameSubStep = 2801;
constexpr int kLastMinigameSubStep = 2803;

const std::map<int, const char*>& Descriptions() {
    // Built once, on the first call, and then handed out by reference. The texts go only to the
    // log; the names sent to the providers come from KeyName and TUTORIAL_STEPS.
    static const std::map<int, const char*> descriptions{
        {1, "First app start"},
        {2, "Age gate complete"},
        {3, "Enable notifications popup refused/accepted"},
        {301, "Enable notifications popup accepted"},
        {302, "Enable notifications popup refused"},
        {4, "Play button tapped"},
        {5, "Intro cutscene complete"},
        {6, "INVESTIGATE button tapped"},
        {7, "First object tapped in scene"},
        {8, "Hint button tapped"},
        {9, "Second object tapped"},
        {10, kContinueInPopup},
        {11, "Remaining 3 items found"},
        {12, "CONTINUE tapped on results screen"},
        {13, "Second cutscene complete"},
        {14, kContinueInPopup},
        {15, "ANALYZE tapped on torn fabric in tablet"},
        {16, "START tapped on torn fabric in lab"},
        {17, "FINISH tapped on torn fabric in lab"},
        {18, "Third cutscene complete"},
        {19, "NEW CRIMINAL TRAITS popup dismissed"},
        {20, "NEW CRIME SCENE popup dismissed"},
        {21, "VISIT tapped on Train Platform in tablet"},
        {22, "PLAY button tapped on Train Platform in scene selector"},
        {23, "INVESTIGATE tapped before HOG scene"},
        {24, "All 5 objects found"},
        {25, "CONTINUE tapped on results screen"},
        {26, "Fifth cutscene complete"},
        {27, "EXAMINE tapped on note in tablet"},
        {28, "EXAMINE tapped on note in forensic kit"},
        {29, "Sixth cutscene complete"},
        {30, "NEW CULPRIT TRAIT popup dismissed"},
        {31, "ACCUSE tapped in tablet"},
        {32, kContinueInPopup},
        {33, "Pokker suspect details opened"},
        {34, kContinueInPopup},
        {35, "Tansy suspect details opened"},
        {36, kContinueInPopup},
        {37, "Player returns to suspect line-up"},
        {38, kContinueInPopup},
        {39, "Incorrect suspect accused"},
        {40, "Player returns to suspect line-up after accusing incorrect suspect"},
        {41, "Correct suspect accused"},
        {42, "Arrest cutscene complete"},
        {43, "New Medal popup dismissed"},
        {44, "UNLOCK tapped for new case in tablet"},
        {45, "Player selects case 2 on saga map"},
        {46, "Player loads case 2 from saga map"},
    };
    return descriptions;
}

/// A sub-step is recorded as the step that it belongs to: 2801 as 28.
int ComparisonValue(int step) {
    if (step < 100) {
        return step;
    }
    std::string digits = std::to_string(step);
    return std::stoi(digits.substr(0, 2));
}

}  // namespace

// KVXTypeName takes the first match, so the order matters: the code "01_" for step 1 also occurs
// in the entries that start with 0301 and 2801, and finds the right one only because that stands
// first. The size has to equal the number of entries, since a spare slot would be a null pointer
// from which a std::string is built.
const std::array<const char*, 51> AnalyticsKVXConst::TUTORIAL_STEPS{
    "01_First_app_start",
    "02_Age_gate_complete",
    "03_Enable_notifications_popup_dismissed/accepted",
    "0301_Enable notifications_popup_accepted",
    "0302_Enable notifications_popup_dismissed",
    "04_Play_button_tapped",
    "05_Intro_cutscene_complete",
    "06_INVESTIGATE_button_tapped",
    "07_First_object_tapped_in_scene",
    "08_Hint_button_tapped",
    "09_Second_object_tapped",
    "10_CONTINUE_tapped_in_popup",
    "11_Remaining_3_items_found",
    "12_CONTINUE_tapped_on_results_screen",
    "13_Second_cutscene_complete",
    "14_CONTINUE_tapped_in_popup",
    "15_ANALYZE_tapped_on_torn_fabric_in_tablet",
    "16_START_tapped_on_torn_fabric_in_lab",
    "17_FINISH_tapped_on_torn_fabric_in_lab",
    "18_Third_cutscene_complete",
    "19_NEW_CRIMINAL_TRAITS_popup_dismissed",
    "20_NEW_CRIME_SCENE_popup_dismissed",
    "21_VISIT_tapped_on_Train_Platform_in_tablet",
    "22_PLAY_button_tapped_on_Train_Platform_in_scene_selector",
    "23_INVESTIGATE_tapped_before_HOG_scene",
    "24_All_5_objects_found",
    "25_CONTINUE_tapped_on_results_screen",
    "26_Fifth_cutscene_complete",
    "27_EXAMINE_tapped_on_note_in_tablet",
    "28_EXAMINE_tapped_on_note_in_forensic_kit",
    "2801_CONTINUE_tapped",
    "2802_FINISHED_minigame",
    "2803_CONTINUE_on_result_screen",
    "29_Sixth_cutscene_complete",
    "30_NEW_CULPRIT_TRAIT_popup_dismissed",
    "31_ACCUSE_tapped_in_tablet",
    "32_CONTINUE_tapped_in_popup",
    "33_Pokker_suspect_details_opened",
    "34_CONTINUE_tapped_in_popup",
    "35_Tansy_suspect_details_opened",
    "36_CONTINUE_tapped_in_popup",
    "37_Player_returns_to_suspect_line-up",
    "38_CONTINUE_tapped_in_popup",
    "39_Incorrect_suspect_accused",
    "40_Player_returns_to_suspect_line-up_after_accusing_incorrect_suspect",
    "41_Correct_suspect_accused",
    "42_Arrest_cutscene_complete",
    "43_New_Medal_popup_dismissed",
    "44_UNLOCK_tapped_for_new_case_in_tablet",
    "45_Player_selects_case_2_on_saga_map",
    "46_Player_loads_case_2_from_saga_map",
};

// Pads to at least two digits: step 4 begins "tutorial.S04" and step 2801 begins "tutorial.S2801",
// each followed by the name of the phase.
std::string AnalyticsOnboardingService::KeyName(int step, AnalyticsTutorialSteps phase) {
    return fmt::format("tutorial.S{}{}{}", step < 10 ? "0" : "", step, EnumName(phase));
}

// Searches for the padded number with its underscore anywhere in the entry, not just at the start.
// That is how 301, searched as "301_", finds the entry written with 0301. A number that is not in
// the table, such as 47, gives nullopt.
std::optional<std::string> AnalyticsOnboardingService::KVXTypeName(int step) {
    const std::string code = (step <= 9 ? "0" : "") + std::to_string(step) + "_";
    for (const std::string type : AnalyticsKVXConst::TUTORIAL_STEPS) {
        if (type.find(code) != std::string::npos) {
            return type;
        }
    }
    return std::nullopt;
}

template <class Source, class Callback>
void AnalyticsOnboardingService::Listen(Source& source, Callback callback) {
    source.Add(this, callback);
    // StopMonitoring detaches from what is listed here, so a source attached without Listen would
    // stay attached. A source listened to twice is also listed twice.
    _sources.push_back(&source);
}

void AnalyticsOnboardingService::PostConstruct() {
    // Attached apart from StartMonitoring, so steps signalled before monitoring starts are
    // reported too.
    Listen(*_analyticsOnboardingSignal, &AnalyticsOnboardingService::OnStep);
}

void AnalyticsOnboardingService::StartMonitoring(const OnboardingModel* /*onboardingModel*/) {
    using Self = AnalyticsOnboardingService;
    Injector& shared = Injector::CrossContext();
    // TryGet may find nothing, so the code tests both models for null before it uses them.
    _playerModel = shared.TryGet<PlayerModel>();
    // On a second start the old case has to be released before the pointer is replaced; afterwards
    // nothing here could reach it to unregister the handler.
    if (_caseModel) {
        _caseModel->IsNextCaseUnlocked.Unregister(this, &Self::OnNextCaseUnlocked);
    }
    _caseModel = shared.TryGet<ICaseModel>();

    Listen(*_traitPopupDismissedSignal, &Self::OnTraitPopupDismissed);
    // Methods rather than lambdas, so that a second start of the tutorial listens once all the same.
    Listen(*_newCrimeScenePopupDismissedSignal, &Self::OnNewCrimeScenePopupDismissed);
    Listen(*_newMedalPopupDismissedSignal, &Self::OnNewMedalPopupDismissed);
    Listen(*_minigameTutorialPopupClosed, &Self::OnMinigameTutorialPopupClosed);
    Listen(*_minigameResultsCompletedSignal, &Self::OnMinigameResultsCompleted);
    Listen(*_minigameCompletedSignal, &Self::OnMinigameCompleted);
    // Settles the stored step before the case is observed, so that an unlock reported from then on
    // is compared with the settled number.
    OnOnboardingStarted();
    if (_caseModel) {
        _caseModel->IsNextCaseUnlocked.Register(this, &Self::OnNextCaseUnlocked);
    }
}

void AnalyticsOnboardingService::StopMonitoring() {
    // The exchange empties the member before the loop runs, so a second stop finds no sources, and
    // the case below is let go in the same way.
    for (EventBase* source : std::exchange(_sources, {})) {
        source->RemoveAll(this);
    }
    if (const auto caseModel = std::exchange(_caseModel, nullptr)) {
        caseModel->IsNextCaseUnlocked.Unregister(this, &AnalyticsOnboardingService::OnNextCaseUnlocked);
    }
}

// Folds two collections in the profile into the single number that the other methods compare. The
// second one wins when both are filled: with a last key of 12 in the first and a last element of
// 14 in the second, the result is 14. Both are cleared, as otherwise the next start would copy
// them again over later progress. Without a profile nothing happens.
void AnalyticsOnboardingService::OnOnboardingStarted() {
    if (!_playerModel || !_playerModel->GetPlayerProfile()) {
        return;
    }
    PlayerProfileProperties& profile = _playerModel->Properties();
    if (auto& done = profile.AnalyticsTutorialStepDone; done && !done->empty()) {
        profile.lastAnalyticsTutorialComplete = std::prev(done->end())->first;
        done->clear();
    }
    if (auto& complete = profile.AnalyticsTutorialComplete; complete && !complete->empty()) {
        profile.lastAnalyticsTutorialComplete = complete->back();
        complete->clear();
    }
}

int AnalyticsOnboardingService::LastStep() const {
    // The 0 returned without a profile lies below every step, and matches no case in
    // OnTraitPopupDismissed.
    return _playerModel && _playerModel->GetPlayerProfile() ? _playerModel->Properties().lastAnalyticsTutorialComplete
                                                            : 0;
}

void AnalyticsOnboardingService::AnalyticsLogger(int step) {
    if (const auto description = Descriptions().find(step); description != Descriptions().end()) {
        _logger->LogInfo("Analytic step: {0}", std::string(description->second));
    } else if (step >= kFirstMinigameSubStep && step <= kLastMinigameSubStep) {
        // The forensic games' sub-steps have no description of their own, and are no fault of the game.
        _logger->LogInfo("Analytic step with index: {0} {1}", step, std::string("Unknown !"));
    } else {
        _logger->LogError("Analytic step with index: {0} {1}", step, std::string("Unknown !"));
    }
}

// Without a profile there is no progress to compare or store, so the step is sent every time, with
// no level and no payload. With a profile, a step behind the stored one is dropped before anything
// is logged as a step or sent.
void AnalyticsOnboardingService::SendEventToSwrve(int step, AnalyticsTutorialSteps phase,
                                                  const std::optional<SwrvePayload>& payload) {
    const std::optional<std::string> type = KVXTypeName(step);
    // A step without a KVX name is still sent, with a JSON null as its type.
    const Json kvxType = type ? Json(*type) : Json(nullptr);
    if (!_playerModel || !_playerModel->GetPlayerProfile()) {
        AnalyticsLogger(step);
        _kvx->LogGameAction(kKVXContext, kKVXContext, kvxType, nullptr, nullptr);
        _swrve->TrackNamedEvent(KeyName(step, phase));
        return;
    }
    PlayerProfileProperties& profile = _playerModel->Properties();
    const int comparison = ComparisonValue(step);
    // Strictly less, so an equal step passes. The sub-steps 2801, 2802 and 2803 all compare as 28
    // and would block one another with <=. With 28 stored, 2802 is sent and 27 is dropped. It also
    // means that repeating the latest step sends it again.
    if (comparison < profile.lastAnalyticsTutorialComplete) {
        _logger->LogInfo(" AnalyticsOnboardingService TutorialStep already done ");
        return;
    }
    AnalyticsLogger(step);
    profile.lastAnalyticsTutorialComplete = comparison;
    _kvx->LogGameAction(kKVXContext, kKVXContext, kvxType, nullptr, profile.CurrentLevel);
    _swrve->TrackNamedEvent(KeyName(step, phase), payload);
}

void AnalyticsOnboardingService::OnStep(int step, AnalyticsTutorialSteps phase) {
    SendEventToSwrve(step, phase);
}

void AnalyticsOnboardingService::OnNewCrimeScenePopupDismissed() {
    SendEventToSwrve(20, menu1);
}

void AnalyticsOnboardingService::OnNewMedalPopupDismissed() {
    SendEventToSwrve(43, menu2);
}

void AnalyticsOnboardingService::OnMinigameTutorialPopupClosed() {
    SendEventToSwrve(2801, menu2);
}

void AnalyticsOnboardingService::OnTraitPopupDismissed() {
    // The signal does not say which trait popup was closed, so the last stored step decides.
    // Sending moves that number on, from 18 to 19 for instance, so a second dismissal right after
    // it reaches the default and sends nothing.
    switch (LastStep()) {
        case 18: SendEventToSwrve(19, menu1); break;
        case 26: SendEventToSwrve(27, menu2); break;
        case 29: SendEventToSwrve(30, menu2); break;
        default: break;
    }
}

void AnalyticsOnboardingService::OnMinigameCompleted(const std::shared_ptr<IMinigameScoreModel>& scoreModel) {
    // Converts to seconds with the fraction kept, so 1500 milliseconds become 1.5. A null score
    // model counts as zero seconds.
    const double seconds =
        scoreModel ? std::chrono::duration<double>(scoreModel->GetElapsedGameplayTime()).count() : 0.0;
    SendEventToSwrve(2802, menu2, SwrvePayload{{"seconds", fmt::format("{}", seconds)}});
}

void AnalyticsOnboardingService::OnMinigameResultsCompleted() {
    // The order matters: 2803 compares as 28 and would be dropped if 29 were stored first. Ending
    // on 29 also prepares OnTraitPopupDismissed, which answers the next dismissal with step 30.
    SendEventToSwrve(2803, menu2);
    SendEventToSwrve(29, menu2);
}

void AnalyticsOnboardingService::OnNextCaseUnlocked(const ObservableChangeset<bool>& change) {
    // Only the switch from false to true counts; a notification that repeats true, or a return to
    // false, sends nothing.
    if (!change.previousValue && change.newValue) {
        SendEventToSwrve(44, unlockcase2);
    }
}

void AnalyticsOnboardingServiceInitCommand::Execute() {
    _analyticsOnboardingService->StartMonitoring(_onboardingModel.Get());
}

void AnalyticsOnboardingCase2Command::Send(const Case2Step& step) {
    PlayerProfileProperties* profile = _playerModel->GetPlayerProfile() ? &_playerModel->Properties() : nullptr;
    // Unlike SendEventToSwrve, this also refuses an equal step, so with a profile each case 2 step
    // goes out once at most. Once 55 is stored, 54 is refused as well. Without a profile the step
    // is sent on every call.
    if (profile && profile->lastAnalyticsTutorialComplete >= step.step) {
        return;
    }
    _logger->LogInfo(" AnalyticsOnboardingService swrve step eventName {0}{1}", std::string(step.eventName),
                     std::string(step.step == 54 ? "  " : " "));
    _swrve->TrackNamedEvent(step.eventName, step.payload);
    if (profile) {
        // Storing 54 or 55 also makes SendEventToSwrve drop the steps 1 to 46 from now on, as they
        // compare lower.
        profile->lastAnalyticsTutorialComplete = step.step;
    }
    _kvx->LogGameAction(kKVXContext, kKVXContext, step.kvxType, nullptr, nullptr);
}

void AnalyticsOnboardingPlayCase2Command::Execute() {
    // The KVX name is given in full because TUTORIAL_STEPS has no entry for it. Its number is one
    // above the step, here 55 for 54; the step is what gets compared and stored.
    Send({54, "tutorial.S54selectcase2", "55_Selects_case2_saga_map", std::nullopt});
}

void AnalyticsOnboardingLoadCase2Command::Execute() {
    Send({55, "tutorial.S55loadcase2", "56_Loads_case2_saga_map", SwrvePayload{{"tutorial_step_55", "1"}}});
}

}  // namespace tarnwick
