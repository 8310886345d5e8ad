/*
 * Draws a laboratory clue's card and turns clicks on it into signals that start, skip or collect
 * its analysis. The view derives what it shows from the clue's state, and the mediator refreshes
 * it on a pulse every second while the clue has a timer. The same pulse updates the skip price and
 * checks whether a rewarded video may be offered. That offer runs through a fixed sequence:
 * preload, show the button, play, then wait for the reward signal, with two flags marking which
 * card is waiting. The signals reach several cards, so the handlers first check that they are
 * meant.
 */
#include "investigation/laboratory/laboratory_card.h"

#include <fmt/format.h>

#include "case/definitions/time_gate_vo.h"
#include "case/model/case_model_interface.h"
#include "case/tasks/task_model.h"
#include "economy/ads/ads_service.h"
#include "economy/ads/mopub_ad_data.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/math/saturating.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/services/runners.h"
#include "frame/views/screen_targets.h"
#include "investigation/laboratory/laboratory_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "localization/time_format_utils.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saved/timer_model.h"
#include "profile/time_service_interface.h"
#include "signals/call_to_action_signals.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/widgets/task_button.h"

namespace tarnwick {

using enum CaseComponentState;

void LaboratoryListElementView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("taskButtonView", taskButtonView);
    fields.Add("background", background);
    fields.Add("backgroundWhenComplete", backgroundWhenComplete);
    fields.Add("detailsGroup", detailsGroup);
    fields.Add("timerGroup", timerGroup);
    fields.Add("statusGroup", statusGroup);
    fields.Add("selectButton", selectButton);
    fields.Add("analysisButton", analysisButton);
    fields.Add("watchAd", watchAd);
    fields.Add("nameText", nameText);
    fields.Add("detailText", detailText);
    fields.Add("statusText", statusText);
    fields.Add("instantText", instantText);
    fields.Add("timerText", timerText);
    fields.Add("clueImage", clueImage);
    fields.Add("buttonHighlight", buttonHighlight);
    fields.Add("currencyAnimationTarget", currencyAnimationTarget);
}

void LaboratoryListElementView::RefreshView() {
    if (!Initialized()) {
        return;
    }
    const auto clue = Data().As<ILaboratoryClueModel>();
    detailsGroup->SetActive(clue != nullptr);
    // An empty card cannot be selected, which is why OnSelectClicked can pass its clue on
    // unchecked.
    selectButton->Interactable = clue != nullptr;
    if (!clue) {
        return;
    }
    taskButtonView->SetData(TaskType::AnalyzeClue, clue->StateValue(), CurrencyType::Hard, clue->AnalysisCost());
    clueImage->SetSprite(clue->VO().Sprite.CachedAsset());
    nameText->SetText(LocalizationManager->GetString(clue->VO().NameKey));
    const std::string description = LocalizationManager->GetString(clue->VO().DescriptionKey);
    // The state stands on a line of its own, in the colour of the other states, apart from what the clue is.
    detailText->SetText(
        clue->StateValue() == Active
            ? fmt::format("<color=harbour>{}</color>\n{}", LocalizationManager->GetString("ID_ANALYSING"), description)
            : description);
    RefreshStatus(*clue);
}

// Active shows the countdown group, and the other states show the status group instead. Before the
// start, the status text holds the full duration; from Ready on it holds a word. The comparisons
// rely on Ready and Completed being the last of the states in the enum's order.
void LaboratoryListElementView::RefreshStatus(const ILaboratoryClueModel& clue) {
    const CaseComponentState state = clue.StateValue();
    background->SetActive(state != Completed);
    backgroundWhenComplete->SetActive(state == Completed);
    timerGroup->SetActive(state == Active);
    timerText->SetText(GetTimerString(clue));
    instantText->SetActive(state == Active);
    instantText->SetText(LocalizationManager->GetString("ID_INSTANT"));
    statusGroup->SetActive(state != Active);
    statusText->SetText(state < Ready ? GetTimerString(clue)
                                      : LocalizationManager->GetString(state == Ready ? "ID_READY" : "ID_ANALYZED"));
    // Only hides the video button. Showing it is left to the mediator, since this runs with each
    // refresh and cannot tell whether a video is loaded.
    if (state != Active) {
        watchAd->SetActive(false);
    }
}

void LaboratoryListElementView::RegisterTargets(const std::string& name) {
    ScreenTargets& targets = ScreenTargets::Current();
    targets.Register(name, Object());
    targets.Register(name + ".Analyse", analysisButton->Object());
    targets.Register(name + ".Instant", instantText->Object());
    targets.Register(name + ".WatchAd", watchAd->Object());
    // This target has no object, just a switch: held turns the offer off, and letting go turns it
    // on again.
    targets.Register(name + ".Buyout", {}, Delegate<bool>(this, [this](bool held) { ShowBuyoutPopup = !held; }));
}

std::string LaboratoryListElementView::GetTimerString(const ILaboratoryClueModel& clue) const {
    if (clue.StateValue() >= Ready) {
        return {};
    }
    // An active clue whose timer is missing falls back on the full duration, like one that has not
    // been started.
    const bool isRunning = clue.StateValue() == Active && clue.Timer();
    return TimeFormatUtils->FormatEpochTime(
        isRunning ? clue.Timer()->TimeRemaining() : clue.VO().GetTimeGateVO()->TimeInSeconds(), true);
}

void LaboratoryListElementMediator::Init() {
    // The view formats times as soon as it draws a clue, so the formatter has to be there before
    // the base class sets the card up.
    _view->TimeFormatUtils = _timeFormatUtils.Shared();
    MainMenuCaseComponentMediator::Init();
    _timeDispatcher->SecondsPulse().Add(this, &LaboratoryListElementMediator::UpdateTimers);
    _view->selectButton->OnClick.Add(this, &LaboratoryListElementMediator::OnSelectClicked);
    _view->analysisButton->OnClick.Add(this, &LaboratoryListElementMediator::OnAnalysisClicked);
    _selectLaboratoryClueSignal->Add(this, &LaboratoryListElementMediator::OnClueSelected);
    // A task names its clue by id. Selecting the task draws attention to the card's button but
    // does not select the clue.
    _selectTaskSignal->Add(this, [this](const std::shared_ptr<TaskModel>& task) {
        if (ViewData() && task->ReferencedId == ViewData()->VO().Id) {
            Highlight();
        }
    });
    // Has to come before the first UpdateTimers: it hides the video button, and TryPreloadAd takes
    // a visible button to mean that a video is already loaded.
    InitAdSkip();
    // An analysis that was running when the case opened still has the price of its full duration.
    UpdateTimers();
}

void LaboratoryListElementMediator::OnDataStateChanged(const StateChange& change) {
    // The scientist has something new to say, so the card may be selected again.
    _view->buttonHighlight->SetActive(false);
    MainMenuCaseComponentMediator::OnDataStateChanged(change);
}

// The price is updated before the refresh so that the card shows the new one. The video check
// comes last, since the remaining time may just have dropped below the limit.
void LaboratoryListElementMediator::UpdateTimers() {
    if (const auto clue = ViewData(); clue && clue->Timer()) {
        clue->UpdateAnalysisCost();
        _view->RefreshView();
        TryPreloadAd();
    }
}

void LaboratoryListElementMediator::OnSelectClicked() {
    // A lit highlight means that this clue is selected already, so another click does not select
    // it again.
    if (!_view->buttonHighlight->Node().IsActiveSelf()) {
        _selectLaboratoryClueSignal->Dispatch(ViewData());
    }
}

// Expects a clue on the card. The one button does whatever the state allows next.
void LaboratoryListElementMediator::OnAnalysisClicked() {
    const auto clue = ViewData();
    switch (clue->StateValue()) {
        case Available:
            // The start goes out before the popup, which offers to skip an analysis that has
            // begun.
            _startLaboratoryClueAnalysisSignal->Dispatch(clue);
            if (_view->ShowBuyoutPopup) {
                _analyzeCluePopupSignal->Dispatch(clue);
            }
            break;
        case Active:
            // The flight is registered first, with the price that the card has at the click, and
            // then the buyout is requested.
            _currencyAnimationService->RegisterForTransaction(clue->AnalysisCost(), CurrencyType::Hard,
                                                              TransactionType::Debit,
                                                              _view->currencyAnimationTarget->transform.Position());
            _buyoutLaboratoryClueAnalysisSignal->Dispatch(clue, false);
            break;
        case Ready:
        // A completed clue takes the same path as a ready one, which tells its result again.
        case Completed: _collectLaboratoryClueAnalysisSignal->Dispatch(clue); break;
        case Unknown: break;
    }
}

void LaboratoryListElementMediator::OnClueSelected(const std::shared_ptr<ILaboratoryClueModel>& clue) {
    // Cards other than the selected one switch their highlight off here, so that selecting one
    // clue deselects the last.
    _view->buttonHighlight->SetActive(clue == ViewData());
    if (clue == ViewData()) {
        Highlight();
    }
}

void LaboratoryListElementMediator::Highlight() {
    _callToActionStartSignal->Dispatch(_view->analysisButton->Object());
}

void LaboratoryListElementMediator::InitAdSkip() {
    _view->watchAd->SetActive(false);
    _view->watchAd->OnClick.Add(this, &LaboratoryListElementMediator::OnWatchAdClicked);
    _adPreloadCompleteSignal->Add(this, &LaboratoryListElementMediator::OnAdPreloaded);
    _mopubAdCollectRewardSignal->Add(this, &LaboratoryListElementMediator::OnAdReward);
    // The view count changes once a video has been counted. The button is hidden first, because
    // TryPreloadAd does nothing while it is visible; after that the next video can be loaded if
    // one is still allowed.
    _playerModel->Properties().AdViewCountChangedSignal.Add(this, [this](const std::string& locationId, int) {
        if (locationId == AdsService::GetIdByLocation(AdsLocation::Laboratory)) {
            _view->watchAd->SetActive(false);
            TryPreloadAd();
        }
    });
}

// Cancels a preload that this card is waiting for, and leaves the service alone otherwise.
void LaboratoryListElementMediator::OnRemove() {
    if (_adIsLoading) {
        _adsService->CancelPreload();
    }
}

bool LaboratoryListElementMediator::IsAdSkipOffered() const {
    const auto clue = ViewData();
    if (!clue || !clue->Timer() || !_adsService->ShouldShowAds(AdsLocation::Laboratory)) {
        return false;
    }
    // For this location, the first limit is the longest wait that a video may skip.
    const auto ad = _adsService->GetMopubAdByLocationId(AdsLocation::Laboratory);
    const int secondsLeft = clue->Timer()->TimeRemaining();
    // With a limit of 1800, a wait of 1799 seconds is offered and one of 1800 is not. A timer at
    // zero has nothing left to skip.
    return ad && !ad->rewardLimitsPerDay.empty() && secondsLeft > 0 && secondsLeft < ad->rewardLimitsPerDay.front();
}

// Called every second, so it must not ask twice: the flag covers the time while a video loads, and
// the visible button the time after that.
void LaboratoryListElementMediator::TryPreloadAd() {
    if (IsAdSkipOffered() && !_adIsLoading && !_view->watchAd->Node().IsActiveSelf()) {
        _adIsLoading = true;
        _adsService->PreloadAd(AdsLocation::Laboratory);
    }
}

void LaboratoryListElementMediator::OnAdPreloaded(AdsLocation location) {
    // The signal names a location, not a card. Taking the flag back lets a card that asked show
    // its button, and the others ignore the signal.
    if (location == AdsLocation::Laboratory && std::exchange(_adIsLoading, false)) {
        _view->watchAd->SetActive(true);
    }
}

void LaboratoryListElementMediator::OnWatchAdClicked() {
    // On success the button stays visible, which holds off another preload until the view count
    // changes or the analysis ends. On failure it is hidden, so that the next pulse can try to
    // load a video again.
    const auto onPlayed = [this](bool succeeded) {
        _adClicked = succeeded;
        _view->watchAd->SetActive(succeeded);
    };
    _adsService->PlayRewardedAd(AdsLocation::Laboratory).Then(this, onPlayed).Fail(this, [=] { onPlayed(false); });
}

void LaboratoryListElementMediator::OnAdReward(AdsLocation location) {
    // The flag is cleared as it is read, so one watched video pays out once, and for the card that
    // played it.
    if (location == AdsLocation::Laboratory && std::exchange(_adClicked, false)) {
        // The count stops at its highest value instead of overflowing.
        _caseModel->TimersSkipped = SaturatingAdd(_caseModel->TimersSkipped, 1);
        // Timers are found by the clue's id. The timer is ended before the state becomes Ready, so
        // that those who react to the state no longer meet a running one.
        _timeService->ForceTimerCompletion(ViewData()->VO().Id);
        ViewData()->State.SetValue(Ready);
    }
}

}  // namespace tarnwick
