#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
class CaseOverviewView;
class ICaseModel;
class TaskListView;
class Text;
struct GoToSagaMapSignal;
struct HideTrackerSignal;
struct MaiMenuButtonClickedSignal;
struct ShowTrackerSignal;
struct TrackerClosedSignal;
struct TrackerOpenedSignal;

/// The tablet that tells the player what to do next.
class TrackerView : public MediatedView {
public:
    Ref<Button> closeButton;
    Ref<Button> backgroundCloseButton;
    Ref<Text> caseNameText;
    Ref<Text> caseNumberText;
    Ref<TaskListView> taskListView;
    Ref<CaseOverviewView> caseOverviewView;
    bool closeButtonsEnabled = true;

    void Describe(Fields& fields) override;
    void RefreshView() override;
    bool IsShown() const { return _isShown; }
    /// The promise never settles if the tablet is put away on its way in.
    Promise<> Show();
    void Hide();

private:
    Promise<> Play(const std::string& key) const;

    /// It is authored on show, so that the views on it are mediated with the scene.
    bool _isShown = true;
};

/// Brings the tablet out and puts it away.
class TrackerMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void Show();
    void Close();
    void OnCloseButtonClicked();
    void Hold(bool held);

    InjectView<TrackerView> _view{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<ShowTrackerSignal> _showTrackerSignal{this};
    Inject<HideTrackerSignal> _hideTrackerSignal{this};
    Inject<TrackerOpenedSignal> _trackerOpenedSignal{this};
    Inject<TrackerClosedSignal> _trackerClosedSignal{this};
    Inject<GoToSagaMapSignal> _goToSagaMapSignal{this};
    Inject<MaiMenuButtonClickedSignal> _maiMenuButtonClickedSignal{this};
};

}  // namespace tarnwick
