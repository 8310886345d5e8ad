/*
 * Builds the model of one neighbourhood from its definition, the player's profile and the
 * configuration, and keeps the view in step with it. Zoom changes touch only the name plate, while
 * an unlock runs as a chain: the cover fades, the decorations play one by one, then the whole view
 * is refreshed and the end is reported. The model's state changes before that chain starts, so the
 * refresh at its end already sees an unlocked neighbourhood.
 */
#include "sagamap/views/neighbourhood.h"

#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "engine/animation/tweens.h"
#include "engine/log.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/player_model.h"
#include "sagamap/views/map_animations.h"

namespace tarnwick {
namespace {

float NamePlateZoomThreshold(const CommonVO& config) {
    const float threshold = config.MinZoomForSagaMapNeighbourhoodNamePlate;
    // A threshold below the smallest zoom would never show the plate, and one above the largest
    // would never hide it. Such values give way to the middle of the range: with limits 0.5 and
    // 1.5, a threshold of 3 becomes 1. The limits themselves are accepted.
    const bool isReachable = threshold >= config.SagaMapMinZoom && threshold <= config.SagaMapMaxZoom;
    return isReachable ? threshold : std::abs(config.SagaMapMinZoom + config.SagaMapMaxZoom) / 2;
}

}  // namespace

void SagaMapNeighbourhoodView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("NeighbourhoodVO", NeighbourhoodVO);
    fields.Add("LockedOverlay", LockedOverlay).Optional();
    fields.Add("NamePlate", NamePlate);
    fields.Add("NamePlateLabel", NamePlateLabel);
    fields.Add("CenterAnchor", CenterAnchor);
    fields.Add("MapDecorations", MapDecorations);
}

void SagaMapNeighbourhoodView::RefreshView() {
    RefreshNamePlate();
    const bool isLocked = Data().As<NeighbourhoodModel>()->State == NeighbourhoodState::Locked;
    if (LockedOverlay) {
        LockedOverlay->SetActive(isLocked);
    }
    for (const auto& decoration : MapDecorations) {
        if (isLocked) {
            decoration->Lock();
        } else {
            decoration->Reset();
        }
    }
}

void SagaMapNeighbourhoodView::RefreshNamePlate() {
    const auto model = Data().As<NeighbourhoodModel>();
    NamePlateLabel->SetText(model->Name);
    NamePlate->SetActive(model->NamePlateEnabled);
}

void SagaMapNeighbourhoodView::AnimateUnlock() {
    // The fade needs a child to act on. Without one the chain still goes on to the decorations, so
    // the completion event is not lost.
    if (!LockedOverlay || LockedOverlay->ChildCount() == 0) {
        Log::Warning("{}: there is no locked overlay to fade", Node().Path());
        PlayMapDecorationsUnlockAnimation();
        return;
    }
    Tweens::Alpha(LockedOverlay->Child(0), 0, Data().As<NeighbourhoodModel>()->OverlayUnlockAnimationSeconds)
        .OnComplete({this, &SagaMapNeighbourhoodView::PlayMapDecorationsUnlockAnimation});
}

// Calls itself through each decoration's completion event until the list is used up; an empty list
// goes straight to the report. The index is not reset, so a later unlock on this view replays no
// decoration.
void SagaMapNeighbourhoodView::PlayMapDecorationsUnlockAnimation() {
    if (_buildingAnimationIndex >= MapDecorations.size()) {
        RefreshView();
        UnlockAnimationsCompletedSignal.Dispatch();
        return;
    }
    const auto& decoration = MapDecorations[_buildingAnimationIndex++];
    // Subscribed before playing, so that an animation that ends at once is still heard.
    decoration->AnimationCompleted.AddOnce(this, &SagaMapNeighbourhoodView::PlayMapDecorationsUnlockAnimation);
    decoration->PlayUnlockAnimation();
}

void SagaMapNeighbourhoodMediator::OnRegister() {
    // The order matters: registration needs the id that building fills in, and the refresh reads
    // the model through the view's data.
    BuildModel();
    _sagaMapModel->RegisterNeighbourhoodModel(_model->Id, _model);
    _view->SetData(_model);
    _view->RefreshView();

    _unlockSagaMapNeighbourhoodSignal->Add(this, &SagaMapNeighbourhoodMediator::OnUnlockNeighbourhood);
    _sagaMapZoomChanged->Add(this, &SagaMapNeighbourhoodMediator::OnSagaMapZoomChanged);
    _view->UnlockAnimationsCompletedSignal.Add(this, [this] { _unlockAnimationsCompletedSignal->Dispatch(); });
}

void SagaMapNeighbourhoodMediator::OnRemove() {
    _sagaMapModel->UnregisterNeighbourhoodModel(_model->Id);
}

void SagaMapNeighbourhoodMediator::BuildModel() {
    const NeighbourhoodVO& definition = _view->NeighbourhoodVO;
    const bool isUnlocked = std::ranges::count(_playerModel->Properties().UnlockedNeighbourhoodIds, definition.Id) > 0;
    *_model = {
        .Id = definition.Id,
        .Name = _localizationManager->GetString(definition.NameKey),
        .NamePlateZoomThreshold = NamePlateZoomThreshold(*_gameConfigDatabase->CommonConfig),
        .State = isUnlocked ? NeighbourhoodState::Unlocked : NeighbourhoodState::Locked,
        .CenterAnchor = _view->CenterAnchor,
        .OverlayUnlockAnimationSeconds =
            _gameConfigDatabase->AnimationsConfig->SagaMapNeighbourhoodOverlayUnlockSeconds,
    };
}

void SagaMapNeighbourhoodMediator::OnSagaMapZoomChanged(float zoom) {
    const float threshold = _model->NamePlateZoomThreshold;
    // The near-equality test keeps the plate visible when rounding leaves the zoom a hair above
    // the threshold.
    _model->NamePlateEnabled = zoom <= threshold || Approximately(zoom, threshold);
    // Not the whole view: that would cut off an unlock that is playing, and its report with it.
    _view->RefreshNamePlate();
}

// The request reaches each neighbourhood's mediator, and the id picks the one that acts. Only the
// model changes here; the profile's list of unlocked ids is not written.
void SagaMapNeighbourhoodMediator::OnUnlockNeighbourhood(const std::string& id) {
    if (id == _model->Id) {
        _model->State = NeighbourhoodState::Unlocked;
        _view->AnimateUnlock();
    }
}

}  // namespace tarnwick
