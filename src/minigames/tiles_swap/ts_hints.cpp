#include "minigames/tiles_swap/ts_hints.h"

#include "core/tween/tween_group.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "frame/services/runners.h"
#include "minigames/frame/game_object_database.h"
#include "minigames/frame/hints/hint_signals.h"
#include "minigames/frame/hints/hints_model.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/tiles_swap/tiles_swap_pickup.h"
#include "minigames/tiles_swap/tiles_swap_signals.h"

namespace tarnwick {

namespace {

constexpr float kHighlightSeconds = 4;

Ref<SceneObject> PictureOf(const Ref<TilesSwapPickup>& tile) {
    return tile ? tile->Node().Child(0) : nullptr;
}

void SetHint(const Ref<TilesSwapPickup>& tile, bool isHint) {
    if (tile) {
        tile->Ui().IsHint = false;
        tile->Ui().UnHighLight();
        tile->Ui().IsHint = isHint;
    }
}

}  // namespace

Ref<TilesSwapPickup> PartnerOf(const std::vector<Ref<Pickup>>& pool, const Ref<TilesSwapPickup>& hintTile) {
    if (!hintTile) {
        return nullptr;
    }
    const Vec2 home = hintTile->TilePosition();
    for (const Ref<Pickup>& each : pool) {
        const auto tile = each.As<TilesSwapPickup>();
        if (tile && tile != hintTile && tile->Node().Parent()->transform.ToWorld(tile->Position) == home) {
            return tile;
        }
    }
    return nullptr;
}

void TSHintsView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("hand", hand);
    fields.Add("First", First);
    fields.Add("Second", Second);
    fields.Add("Hand", Hand);
    fields.Add("canvasGroup", canvasGroup);
}

void TSHintsView::Play(Vec2 from, Vec2 to, const Ref<SceneObject>& first, const Ref<SceneObject>& second) {
    _from = from;
    _isStopped = false;
    canvasGroup->Alpha = 1;
    hand->transform.SetLocalPosition(from);
    TweenData& move = *Hand->MainTweenData();
    move.FromVector3 = {from.x, from.y, 0};
    move.ToVector3 = {to.x, to.y, 0};
    Hand->OnTweenComplete.RemoveAll(this);
    Hand->OnTweenComplete.Add(this, &TSHintsView::OnHandDone);
    Hand->PlayGroup();
    First->CancelAll(false);
    Second->CancelAll(false);
    First->OverrideAllTargets(first);
    if (second) {
        Second->OverrideAllTargets(second);
    }
    First->OnTweenComplete.RemoveAll(this);
    First->OnTweenComplete.Add(this, &TSHintsView::OnFirstDone);
    First->PlayGroup();
    if (second) {
        Second->PlayGroup();
    }
}

void TSHintsView::Retarget(const Ref<SceneObject>& second) {
    Second->CancelAll(false);
    Second->OverrideAllTargets(second);
    Second->PlayGroup();
}

void TSHintsView::OnHandDone() {
    if (!_isStopped) {
        hand->transform.SetLocalPosition(_from);
        Hand->PlayGroup();
    }
}

void TSHintsView::OnFirstDone() {
    if (!_isStopped) {
        First->ReverseAll();
        Second->ReverseAll();
        First->PlayGroup();
        Second->PlayGroup();
    }
}

void TSHintsView::StopPulses() {
    First->CancelAll(false);
    Second->CancelAll(false);
}

void TSHintsView::Stop() {
    _isStopped = true;
    canvasGroup->Alpha = 0;
    StopPulses();
    Hand->CancelAll(false);
}

void TSHintsMediator::OnRegister() {
    _view->canvasGroup->Alpha = 0;
    _playUserHintAnimationSignal->Add(this, &TSHintsMediator::Start);
    _selectTileSignal->Add(this, &TSHintsMediator::OnTileMoved);
    _pickupTouchSucceededSignal->Add(this, &TSHintsMediator::OnTileMoved);
    _collectPickupSignal->Add(this, &TSHintsMediator::OnCollect);
}

Ref<TilesSwapPickup> TSHintsMediator::HintTile() const {
    return _hintsModel->UserHintPickup().As<TilesSwapPickup>();
}

Vec2 TSHintsMediator::HandPositionOf(Vec2 world) const {
    const Vec2 screen = WorldToScreen(world, Camera::Main());
    return ScreenToLocal(_view->GetTransform(), screen, Camera::Main()).value_or(Vec2{});
}

void TSHintsMediator::Start() {
    const auto hint = HintTile();
    if (!hint) {
        return;
    }
    hint->Ui().IsHint = true;
    SetHint(_partner, false);
    _partner = PartnerOf(_playModel->ActivePool(), hint);
    if (_partner) {
        _partner->Ui().IsHint = true;
    }
    const Vec2 slot = hint->Node().Parent()->transform.ToWorld(hint->Position);
    _view->Play(HandPositionOf(slot), HandPositionOf(hint->TilePosition()), PictureOf(hint), PictureOf(_partner));
}

void TSHintsMediator::OnTileMoved(const Ref<Pickup>& pickup) {
    const auto hint = HintTile();
    if (!hint) {
        return;
    }
    _waiting.Stop();
    if (pickup == hint || hint->IsMoving) {
        _view->Stop();
        _waiting = StartRoutine(RestartWhenAtRest());
    } else {
        Retarget();
    }
}

Routine TSHintsMediator::RestartWhenAtRest() {
    co_await NextFrame();
    while (HintTile() && HintTile()->IsMoving) {
        co_await NextFrame();
    }
    if (HintTile() && HintTile()->IsActive) {
        Start();
    }
}

void TSHintsMediator::OnCollect(const Ref<Pickup>& pickup) {
    const auto hint = HintTile();
    if (!hint) {
        return;
    }
    if (pickup != hint) {
        Retarget();
        return;
    }
    _waiting.Stop();
    _view->Stop();
    SetHint(hint, false);
    SetHint(std::exchange(_partner, {}), false);
}

void TSHintsMediator::Retarget() {
    const auto partner = PartnerOf(_playModel->ActivePool(), HintTile());
    if (!partner || partner == _partner) {
        return;
    }
    _view->Retarget(PictureOf(partner));
    SetHint(partner, true);
    SetHint(std::exchange(_partner, partner), false);
}

void LoadTSUserHintAnimationCommand::OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) {
    const Ref<SceneObject> container = _gameObjectDatabase->GetObject(GameObjectKeys::VisualFeedbackContainer);
    if (!container) {
        throw std::runtime_error("The tray has registered no \"VisualFeedbackContainer\" for the tiles' hint");
    }
    const Ref<SceneObject> instance = Instantiate(prefab, container);
    instance->SetAsLastSibling();
    instance->transform.scale = {1, 1};
    instance->transform.SetLocalPosition({});
    instance->transform.anchoredPosition = {};
}

Ref<Pickup> ChooseIdleHintTile(const IPlayModel& play, const IHintsModel& hints) {
    Pickups candidates;
    for (const Ref<Pickup>& tile : play.ActivePool()) {
        if (tile && !tile->IsBusy && tile != hints.UserHintPickup()) {
            candidates.push_back(tile);
        }
    }
    return PickAtRandom(candidates);
}

void PlayInactivityTSHintAnimationCommand::Execute() {
    if (_playModel->ActivePool().empty()) {
        return;
    }
    Retain();
    const Ref<SceneObject> light = FindObject("HighLight");
    const Ref<Pickup> tile = ChooseIdleHintTile(*_playModel, *_hintsModel);
    if (!light || !tile) {
        Release();
        return;
    }
    _routineRunner->StartRoutine(Light(light, tile));
}

Routine PlayInactivityTSHintAnimationCommand::Light(Ref<SceneObject> light, Ref<Pickup> tile) {
    // A tile that is locked meanwhile hides, and the light must not go with it.
    const Ref<SceneObject> home = light->Parent();
    light->SetParent(tile->Object(), Keep::LocalPlacement);
    light->SetAsLastSibling();
    light->transform.SetLocalPosition({});
    const auto image = light->GetComponent<Image>();
    image->SetEnabled(true);
    co_await Seconds(kHighlightSeconds);
    if (image) {
        image->SetEnabled(false);
    }
    if (light && home) {
        light->SetParent(home, Keep::LocalPlacement);
    }
    Release();
}

}  // namespace tarnwick
