#pragma once

#include "di/mediator.h"
#include "sagamap/sagamap_signals.h"
#include "sagamap/views/case_info_popup_view.h"

namespace tarnwick {

class AgeGateModel;
class GameModel;
class IBackButtonPressedService;
class IZoomService;
struct ShowComingSoonPopupSignal;

/// Opens the info popup on a node, chooses its state and answers its buttons. The map is still while it is open.
class SagaMapCaseInfoPopupMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnShow(const std::string& caseId);
    void OnHide();
    /// Answers as a press on the map does: the popup goes, but not while the tutorial leads.
    void OnBack();
    CaseInfoPopupState ChooseState() const;
    void SetState(CaseInfoPopupState state);
    void OnPlayClicked();
    void OnDownloadClicked();
    void ListenToDownloads();

    InjectView<SagaMapCaseInfoPopupView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<GameModel> _gameModel{this};
    Inject<ISagaMapModel> _sagaMapModel{this};
    Inject<StartCaseSignal> _startCaseSignal{this};
    Inject<ShowSagaMapCaseInfoPopupSignal> _showCaseInfoPopupSignal{this};
    Inject<HideSagaMapCaseInfoPopupSignal> _hideCaseInfoPopupSignal{this};
    Inject<IZoomService> _zoomService{this};
    Inject<ShowComingSoonPopupSignal> _showComingSoonPopupSignal{this};
    Inject<AgeGateModel> _ageGateModel{this};
    Inject<IBackButtonPressedService> _backButton{this};
    Inject<SagaMapPointerDownSignal> _sagaMapPointerDownSignal{this};

    /// The one on display, if any.
    std::shared_ptr<ISagaMapCaseNodeModel> _caseNodeModel;
    /// Owns the listeners of its download.
    std::unique_ptr<Tracked> _downloadListener;
};

}  // namespace tarnwick
