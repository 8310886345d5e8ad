/*
 * Drives the progression panel through prepare, show and hide, each started by a signal and
 * answered by a completion signal. Preparing sets the texts and the old progress while the rewards
 * and the button are still out of sight. Showing grants the rewards and runs a routine that fills
 * the bar from the value left by preparing, then enables the continue button. The button's
 * Interactable flag is the shared gate: until it is set, neither a click nor the back button can
 * end the showing.
 */
#include "investigation/progression/case_progression_screen.h"

#include "case/model/case_model_interface.h"
#include "core/tween/tween_group.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "investigation/progression/progress_texts.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "ui_kit/input/back_button.h"

namespace tarnwick {

namespace {

constexpr int kBackButtonPriority = 99;

}  // namespace

void CaseProgressionView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("delay", delay);
    fields.Add("Content", Content);
    fields.Add("CaseProgressionBar", CaseProgressionBar);
    fields.Add("Reward", Reward);
    fields.Add("NewInvestigation", NewInvestigation);
    fields.Add("ProgressBarSlider", ProgressBarSlider);
    fields.Add("ContinueButton", ContinueButton);
    fields.Add("CaseNumberText", CaseNumberText);
    fields.Add("CaseTitleText", CaseTitleText);
    fields.Add("ProgressionText", ProgressionText);
    fields.Add("CurrencyText", CurrencyText);
    fields.Add("LevelText", LevelText);
    fields.Add("ChapterTitleText", ChapterTitleText);
    fields.Add("BarChapterTitleText", BarChapterTitleText);
    fields.Add("NewInvestigationText", NewInvestigationText);
    fields.Add("TweenGroupButton", TweenGroupButton);
}

// Slider and percentage are set together so that they agree on every frame of the animation.
void CaseProgressionView::SetProgress(float progress) {
    ProgressBarSlider->SetValue(progress);
    ProgressionText->SetText(PercentLine(progress));
}

void CaseProgressionMediator::OnRegister() {
    _prepareSignal->Add(this, &CaseProgressionMediator::OnPrepareCaseProgresssion);
    _showSignal->Add(this, &CaseProgressionMediator::OnShowCaseProgression);
    _hideSignal->Add(this, &CaseProgressionMediator::Hide);
    _view->ContinueButton->OnClick.Add(this, &CaseProgressionMediator::Continue);
}

void CaseProgressionMediator::OnPrepareCaseProgresssion(const std::shared_ptr<ICaseModel>& caseModel) {
    InitText(*caseModel);
    // This is still the progress before the cutscene, and the animation later starts from it.
    _view->SetProgress(caseModel->CurrentChapter()->ChapterProgression.GetValue());
    // The cover opens before the showing, and must not reveal what the last one left.
    _view->CaseProgressionBar->SetActive(false);
    _view->ChapterTitleText->SetActive(false);
    _view->Reward->SetActive(false);
    _view->NewInvestigation->SetActive(false);
    _view->ContinueButton->Interactable = false;
    // The button starts transparent and disabled; the tween group plays later, before the button
    // is enabled.
    _view->TweenGroupButton->GetComponent<CanvasGroup>()->Alpha = 0;
    _view->Content->SetActive(true);
    // Dispatched last, because the listening command refreshes the chapter's progress in response,
    // and the old value must have been read by then.
    _prepareCompletedSignal->Dispatch();
}

void CaseProgressionMediator::InitText(const ICaseModel& caseModel) {
    const std::string chapterTitle = ChapterLine(*_localizationManager, *caseModel.CurrentChapter());
    _view->CaseNumberText->SetText(CaseNumberLine(*_localizationManager, caseModel));
    _view->CaseTitleText->SetText(_localizationManager->GetString(caseModel.VO().NameKey));
    _view->ChapterTitleText->SetText(chapterTitle);
    _view->BarChapterTitleText->SetText(chapterTitle);
    _view->NewInvestigationText->SetText(_localizationManager->GetString("ID_NEW_CASE_AVAILABLE"));
}

void CaseProgressionMediator::OnShowCaseProgression(const CaseProgressionPayload& payload) {
    // Registered for the time of the showing only; Hide takes the same handler off again.
    _backButtonPressedService->Register({this, &CaseProgressionMediator::Continue}, "CaseProgressionBackButton",
                                        kBackButtonPriority);
    // At zero progress the chapter's title stands alone; otherwise the bar appears with its own
    // copy of the title.
    _view->ChapterTitleText->SetActive(payload.IsNew);
    _view->BarChapterTitleText->SetActive(!payload.IsNew);
    _view->CaseProgressionBar->SetActive(!payload.IsNew);
    GrantRewards(payload.CurrenciesEarned);
    // A routine left from an earlier showing would write to the same slider as the new one.
    _sliderAnimation.Stop();
    _sliderAnimation = StartRoutine(FillBarAndOfferContinue(payload.NewProgress));
}

// Pays out the rewards as the panel opens, without waiting for the player to continue. For 50 soft
// currency and 0 XP it collects only the 50, and the labels read "+50" and nothing. An empty map
// hides the whole reward block.
void CaseProgressionMediator::GrantRewards(const CurrencyMap& rewards) {
    _view->Reward->SetActive(!rewards.empty());
    for (const auto& [currency, amount] : rewards) {
        if (amount > 0) {
            _currencyService->Collect(currency, amount, true);
        }
        // Any currency other than the soft one is written to the level label.
        const Ref<Text>& label = currency == CurrencyType::Soft ? _view->CurrencyText : _view->LevelText;
        label->SetText(amount > 0 ? fmt::format("+{0}", amount) : "");
    }
}

Routine CaseProgressionMediator::FillBarAndOfferContinue(float target) {
    const float origin = _view->ProgressBarSlider->Value();
    // Time is added before drawing, so the bar moves in the first frame. With a delay of 2, an
    // origin of 0.2 and a target of 0.6, it stands at 0.4 after one second. The clamp makes the
    // last step land on the target even when a long frame overshoots.
    for (float clock = 0; clock < _view->delay;) {
        clock += Engine::Time().delta;
        _view->SetProgress(std::lerp(origin, target, Clamp01(clock / _view->delay)));
        co_await NextFrame();
    }
    // The button has to finish its entrance before it accepts input.
    co_await _view->TweenGroupButton->PlayAndWait();
    _view->ContinueButton->Interactable = true;
}

void CaseProgressionMediator::Continue() {
    // The back button calls this directly, so the check has to be made here as well as in the
    // button.
    if (_view->ContinueButton->Interactable) {
        _showCompletedSignal->Dispatch();
    }
}

void CaseProgressionMediator::Hide() {
    // Stops a fill that is still running, so it can't enable the button once the panel is hidden.
    _sliderAnimation.Stop();
    _view->Content->SetActive(false);
    _backButtonPressedService->UnregisterLatest({this, &CaseProgressionMediator::Continue});
    _hideCompletedSignal->Dispatch();
}

}  // namespace tarnwick
