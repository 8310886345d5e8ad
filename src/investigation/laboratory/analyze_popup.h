#pragma once

#include "ui_kit/popups/generic_popup.h"
#include "ui_kit/popups/generic_popup_button.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_commands.h"

namespace tarnwick {

class CurrencyAnimationService;
class ILaboratoryClueModel;
class IPopupManager;
class ITimeFormatUtils;
class TaskButtonView;
struct BuyoutLaboratoryClueAnalysisSignal;
struct SelectLaboratoryClueSignal;
struct ShowTrackerSignal;

/// A running analysis, with the clue's picture.
class AnalyzePopupModel : public GenericPopupModel {
public:
    AnalyzePopupModel(std::string title, std::string description, PopupButtons buttons,
                      std::shared_ptr<ILaboratoryClueModel> clue);

    std::shared_ptr<ILaboratoryClueModel> LaboratoryClueModel;
};

/// The button that pays for finishing an analysis at once.
class AnalyzePopupButtonModel : public GenericPopupButtonModel {
public:
    AnalyzePopupButtonModel(std::string label, std::shared_ptr<ILaboratoryClueModel> clue, bool close)
        : GenericPopupButtonModel(std::move(label), nullptr, close), LaboratoryClueModel(std::move(clue)) {}

    std::shared_ptr<ILaboratoryClueModel> LaboratoryClueModel;
};

/// Counts an analysis down.
class AnalyzePopupView : public GenericPopupView {
public:
    Ref<Text> textTimer;
    std::shared_ptr<Template> buyoutButtonPrefab;
    Ref<Image> visualTimerImage;
    std::shared_ptr<ITimeFormatUtils> TimeFormatUtils;

    void Describe(Fields& fields) override;
    void RefreshView() override;

private:
    void OnUpdate() override { RefreshTimer(); }
    void RefreshTimer();
    ButtonPrefabFactory CreatePrefabFactory(const std::shared_ptr<Template>& prefab) override;
};

/// Shows the falling skip price, until the analysis has finished by itself.
class AnalyzePopupButtonView : public GenericPopupButtonView {
public:
    Ref<tarnwick::TaskButtonView> TaskButtonView;
    /// Goes with the task button.
    Ref<SceneObject> priceGroup;
    Ref<SceneObject> currencyAnimationTarget;

    void Describe(Fields& fields) override;
    void Init() override;
    void RefreshView() override;
    const std::shared_ptr<ILaboratoryClueModel>& Clue() const;

private:
    void OnTimerCompleted();
};

/// Hands the popup the clock's formatting.
class AnalyzePopupMediator : public GenericPopupMediator {
    void PostConstruct() override;

    InjectView<AnalyzePopupView> _popup{this};
    Inject<ITimeFormatUtils> _timeFormatUtils{this};
};

/// Pays for the skip, and sends the coins flying from the button.
class AnalyzePopupButtonMediator : public GenericPopupButtonMediator {
    void OnPostConstruct() override { _button->RefreshView(); }
    void OnRegister() override;
    void OnButtonClicked() override;

    InjectView<AnalyzePopupButtonView> _button{this};
    Inject<CurrencyAnimationService> _currencyAnimationService{this};
    Inject<BuyoutLaboratoryClueAnalysisSignal> _buyoutLaboratoryClueAnalysisSignal{this};
};

/// Loads the popup's template ahead of its first use.
class PreloadAnalyzePopupCommand : public PreloadPopupCommand {
    const AssetReferenceVO& Popup() const override;
};

/// Offers to skip the analysis that has just begun.
class ShowAnalyzeCluePopupCommand : public Command {
public:
    void Execute() override;

private:
    void OnContinue();

    Inject<ILaboratoryClueModel> _clue{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<SelectLaboratoryClueSignal> _selectLaboratoryClueSignal{this};
    Inject<ShowTrackerSignal> _showTrackerSignal{this};
};

}  // namespace tarnwick
