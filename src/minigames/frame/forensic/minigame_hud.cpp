/*
 * Shows a running forensic game's instruction, its reward and the countdown to the reward's next
 * fall. The mediator hands the score model to the view and refreshes it on each timer or amount
 * signal, and the view reads the current values from that model.
 */
#include "minigames/frame/forensic/minigame_hud.h"

#include "case/model/case_model_interface.h"
#include "core/tween/tween_group.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/forensic/minigame_score_model.h"
#include "minigames/frame/forensic/minigame_text_key.h"
#include "minigames/frame/game_object_database.h"

namespace tarnwick {
void MinigameHUDView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("InfoText", InfoText);
    fields.Add("EnergyText", EnergyText);
    fields.Add("EnergyTimerBar", EnergyTimerBar);
    fields.Add("EnergyResultsAnimationAnchor", EnergyResultsAnimationAnchor);
    fields.Add("EnergyRefreshAnimation", EnergyRefreshAnimation);
}

void MinigameHUDView::Init() {
    MediatedView::Init();
    // Reads the amount when the animation ends, so a change made while it plays is the one shown.
    EnergyRefreshAnimation->OnTweenComplete.Add(this,
                                                [this] { EnergyText->SetText(std::to_string(_previousEnergyAmount)); });
}

void MinigameHUDView::RefreshView() {
    const auto score = Data().As<IMinigameScoreModel>();
    if (!score) {
        return;
    }
    // The share of the interval that is left: 15 of 60 seconds gives 0.25.
    EnergyTimerBar->SetValue(InverseLerp(0, static_cast<float>(score->GetInitialEnergyTime().count()),
                                         static_cast<float>(score->GetCurrentEnergyTime().count())));
    // Timer updates also land here, so an unchanged amount must not restart the animation: 5, 5, 4
    // plays it twice. The stored amount starts at 0, so the first positive one plays it too.
    if (const int amount = score->GetCurrentEnergyAmount(); amount > 0 && amount != _previousEnergyAmount) {
        _previousEnergyAmount = amount;
        EnergyRefreshAnimation->PlayGroup();
    }
}

void MinigameHUDMediator::OnRegister() {
    _view->Init();
    _scoreModel->EnergyTimerUpdatedSignal.Add(this, &MinigameHUDMediator::Refresh);
    _scoreModel->EnergyAmountUpdatedSignal.Add(this, &MinigameHUDMediator::Refresh);
    // UpdateMinigameResultsModelCommand looks this anchor up to learn where the reward's flight
    // starts.
    _gameObjectDatabase->Register(GameObjectKeys::MinigameHUDEnergy, _view->EnergyResultsAnimationAnchor);
    _view->SetData(_scoreModel.Shared());
    _view->InfoText->SetText(Unicode::ToUpper(Instruction()));
}

std::string MinigameHUDMediator::Instruction() const {
    const ForensicsClueVO& clue = _caseModel->ForensicsClueBeingAnalyzed->VO();
    const std::string text = _localizationManager->GetString(MinigameTextKey(clue.MinigameMode, "HUD"));
    // Only the dusting text takes the cover's name. OnRegister capitalises the result, inserted
    // name included.
    return clue.MinigameMode == MinigameModeType::Dusting
               ? CompositeFormat(text, _localizationManager->GetString(clue.CoverNameKey))
               : text;
}

}  // namespace tarnwick
