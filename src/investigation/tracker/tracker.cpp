/*
 * Shows and hides the tablet with the task list and the case overview. Signals and buttons reach
 * TrackerMediator, which drives TrackerView and announces when the tablet has opened or closed.
 * The view remembers in _isShown whether it is out, and the commands that animate task rows read
 * this. While the tablet is held as a screen target, its own close buttons and info bubbles are
 * shut off.
 */
#include "investigation/tracker/tracker.h"

#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/views/screen_targets.h"
#include "investigation/progression/progress_texts.h"
#include "investigation/tasks/task_list.h"
#include "investigation/tasks/task_row.h"
#include "investigation/tracker/case_overview.h"
#include "localization/localization_manager_interfaces.h"
#include "signals/investigation_signals.h"
#include "ui_kit/animation/animation_adapter.h"
#include "ui_kit/popups/info_bubble.h"
#include "ui_kit/widgets/task_button.h"

namespace tarnwick {

namespace {

constexpr const char* kAnimTabletShowKey = "Anim_Tablet_Show";
constexpr const char* kAnimTabletHideKey = "Anim_Tablet_Hide";

}  // namespace

void TrackerView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("closeButton", closeButton);
    fields.Add("backgroundCloseButton", backgroundCloseButton);
    fields.Add("caseNameText", caseNameText);
    fields.Add("caseNumberText", caseNumberText);
    fields.Add("taskListView", taskListView);
    fields.Add("caseOverviewView", caseOverviewView);
}

void TrackerView::RefreshView() {
    taskListView->RefreshView();
    caseOverviewView->RefreshView();
}

Promise<> TrackerView::Show() {
    // Set before the animation starts, so the tablet already counts as shown on its way in, and a
    // Hide during that time takes effect.
    _isShown = true;
    RefreshView();
    return Play(kAnimTabletShowKey);
}

void TrackerView::Hide() {
    // Only the first of several calls plays the animation, because the exchange clears the flag at
    // once.
    if (std::exchange(_isShown, false)) {
        Play(kAnimTabletHideKey);
        // Row animations still running are cut short, since the tablet they play on is going away.
        taskListView->ForceEndAnimations();
    }
}

Promise<> TrackerView::Play(const std::string& key) const {
    // The adapter would refuse a request that overlaps the last one.
    const auto adapter = GetComponent<IAnimationAdapter>();
    adapter->ForceEnd(true);
    return adapter->Play(key);
}

void TrackerMediator::OnRegister() {
    _showTrackerSignal->Add(this, &TrackerMediator::Show);
    // These two signals go straight to the view, so they put the tablet away without sending the
    // closed signal. The menu button goes through Close, which does send it.
    _hideTrackerSignal->Add(&*_view, &TrackerView::Hide);
    _goToSagaMapSignal->Add(&*_view, &TrackerView::Hide);
    _maiMenuButtonClickedSignal->Add(this, &TrackerMediator::Close);
    _view->closeButton->OnClick.Add(this, &TrackerMediator::OnCloseButtonClicked);
    _view->backgroundCloseButton->OnClick.Add(this, &TrackerMediator::OnCloseButtonClicked);

    _view->caseNumberText->SetText(CaseNumberLine(*_localizationManager, *_caseModel));
    _view->caseNameText->SetText(_localizationManager->GetString(_caseModel->VO().NameKey));
    // The view starts out with _isShown true, so this first call really does put the tablet away.
    _view->Hide();
    // Held, the tablet stays open and its tasks' info bubbles stay shut, so that only what is pointed at takes a tap.
    ScreenTargets::Current().Register("Tracker", _view->Object(), Delegate<bool>(this, &TrackerMediator::Hold));
}

void TrackerMediator::Hold(bool held) {
    _view->closeButtonsEnabled = !held;
    // Given back, a bubble that was hidden meanwhile takes taps again once it shows.
    const Inactive inactive = held ? Inactive::Skip : Inactive::Include;
    for (const Ref<InfoBubbleBasicView>& bubble : _view->GetComponentsInChildren<InfoBubbleBasicView>(inactive)) {
        bubble->InputEnable = !held;
    }
    for (const Ref<ClueSlotView>& slot : _view->GetComponentsInChildren<ClueSlotView>(inactive)) {
        slot->SetInputEnabled(!held);
    }
}

void TrackerMediator::Show() {
    // The opened signal waits until the show animation has settled, not just until it has started.
    _view->Show().Finally(this, [this] { _trackerOpenedSignal->Dispatch(_view.Get()); });
}

void TrackerMediator::Close() {
    _view->Hide();
    _trackerClosedSignal->Dispatch();
}

void TrackerMediator::OnCloseButtonClicked() {
    // Only the tablet's own buttons respect the hold; the menu button calls Close directly.
    if (_view->closeButtonsEnabled) {
        Close();
    }
}

}  // namespace tarnwick
