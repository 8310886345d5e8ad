/*
 * Shows the hints of the tiles-swap game: a looping hand for the hint the user asked for, and
 * lights for an idle player. For the first, the mediator works out the hand's two ends and the
 * partner tile, then the view plays select, drag and release in turn, each step started by the
 * completion event of the one before. Selections, swaps and collected tiles make the mediator
 * stop, restart or retarget that loop. The idle hints choose a random tile and borrow one shared
 * object, which they place under that tile.
 */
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
#include "ui_kit/animation/animation_adapter.h"

namespace tarnwick {

namespace {

constexpr float kHighlightSeconds = 4;

// The pulses act on the tile's first child. A null tile gives a null picture, which the view's
// Play takes as having no second pulse.
Ref<SceneObject> PictureOf(const Ref<TilesSwapPickup>& tile) {
    return tile ? tile->Node().Child(0) : nullptr;
}

// The flag is down while UnHighLight runs, whatever it was before, and only then takes the wanted
// value.
void SetHint(const Ref<TilesSwapPickup>& tile, bool isHint) {
    if (tile) {
        tile->Ui().IsHint = false;
        tile->Ui().UnHighLight();
        tile->Ui().IsHint = isHint;
    }
}

}  // namespace

// Compares slots in world space, taken from Position and not from where the node is drawn, so a
// tile on its way to the home already counts as resting there.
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

void TSHintAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("onSelectKey", onSelectKey);
    fields.Add("onDragKey", onDragKey);
    fields.Add("onReleaseKey", onReleaseKey);
    fields.Add("onResetKey", onResetKey);
}

void TSHintAnimation::OnSelect(bool instant) {
    Run(onSelectKey, instant);
}

void TSHintAnimation::OnDrag(bool instant) {
    Run(onDragKey, instant);
}

void TSHintAnimation::OnRelease(bool instant) {
    Run(onReleaseKey, instant);
}

void TSHintAnimation::OnReset() {
    Adapter()->Play(onResetKey).Fail(this, [](const Error&) {});
}

bool TSHintAnimation::IsAnimated() const {
    return Adapter()->IsAnimating();
}

// Only a move that is started here reports its key. An instant call during a running move ends
// that one and returns, so the key asked for is not played. Failures are dropped, and the view's
// loop then gets no event to go on with.
void TSHintAnimation::Run(const std::string& key, bool instant) {
    const Ref<IAnimationAdapter> adapter = Adapter();
    if (instant && adapter->IsAnimating()) {
        adapter->ForceEnd(true);
        return;
    }
    (instant ? adapter->Apply(key) : adapter->Play(key))
        .Then(this, [this, key] { transitionCompleted.Dispatch(key); })
        .Fail(this, [](const Error&) {});
}

Ref<IAnimationAdapter> TSHintAnimation::Adapter() const {
    return GetComponent<IAnimationAdapter>();
}

void TSHintsView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("hand", hand);
    fields.Add("DotsFadeTweenGroup", DotsFadeTweenGroup);
    fields.Add("DotsCurveTweenGroup", DotsCurveTweenGroup);
    fields.Add("First", First);
    fields.Add("Second", Second);
    fields.Add("Hand", Hand);
    fields.Add("tsHintAnimation", tsHintAnimation);
    fields.Add("canvasGroup", canvasGroup);
}

// The loop advances only through this event, so Init must come before the first Play.
void TSHintsView::Init() {
    MediatedView::Init();
    tsHintAnimation->transitionCompleted.Add(this, &TSHintsView::OnTransitionCompleted);
}

// Spaces the dots evenly and keeps them off both ends of the path: with four dots and a duration
// of 1 s they lie at 0.2, 0.4, 0.6 and 0.8 s. The first curve's duration stands for all of them.
float TSHintsView::DotTime(std::size_t dot) const {
    if (DotsCurveTweenGroup.empty()) {
        return 0;
    }
    const float duration = DotsCurveTweenGroup.front()->MainTweenData()->duration;
    return duration / static_cast<float>(DotsCurveTweenGroup.size() + 1) * static_cast<float>(dot + 1);
}

// Reads DragHandPosition and ReleaseHandPosition, so the caller must set both first.
void TSHintsView::Play(const Ref<SceneObject>& first, const Ref<SceneObject>& second) {
    hand->transform.SetLocalPosition(DragHandPosition.XY());
    for (std::size_t dot = 0; dot < DotsCurveTweenGroup.size(); ++dot) {
        TweenGroup& curve = *DotsCurveTweenGroup[dot];
        TweenData& path = *curve.MainTweenData();
        path.FromVector3 = DragHandPosition;
        path.ToVector3 = ReleaseHandPosition;
        // The curve is not played, only set to one point. With three dots and 2 s for both the
        // main tween and the group, the first dot's time is 0.5 s and the value passed is 0.25.
        curve.UpdateTime(DotTime(dot) / curve.Duration());
    }
    TweenData& move = *Hand->MainTweenData();
    move.FromVector3 = DragHandPosition;
    move.ToVector3 = ReleaseHandPosition;
    canvasGroup->Alpha = 1;
    _isStopped = false;

    First->CancelAll(false);
    Second->CancelAll(false);
    First->OverrideAllTargets(first);
    // Play runs again at each restart. Without this the handler would be added twice, and two
    // reversals at each end would cancel out.
    First->OnTweenComplete.RemoveAll(this);
    First->OnTweenComplete.Add(this, &TSHintsView::OnFirstDone);
    First->PlayGroup();
    if (second) {
        Second->OverrideAllTargets(second);
        Second->PlayGroup();
    }
    tsHintAnimation->OnSelect(false);
}

// Runs the cycle of select, drag, release and select again. The check at the top keeps a
// completion that arrives after Stop from starting it anew. The keys are authored fields and must
// differ, since the first branch that matches wins.
void TSHintsView::OnTransitionCompleted(const std::string& key) {
    if (_isStopped) {
        return;
    }
    if (key == tsHintAnimation->onSelectKey) {
        tsHintAnimation->OnDrag(false);
        Hand->PlayGroup();
        for (std::size_t dot = 0; dot < DotsFadeTweenGroup.size(); ++dot) {
            TweenGroup& fade = *DotsFadeTweenGroup[dot];
            // Only the first two entries wait for the hand; further ones keep their authored
            // delay, and a group with fewer is not overrun.
            for (std::size_t entry = 0; entry < std::min<std::size_t>(2, fade.tweenParameter.size()); ++entry) {
                fade.tweenParameter[entry]->delay = DotTime(dot);
            }
            fade.PlayGroup();
        }
    } else if (key == tsHintAnimation->onDragKey) {
        tsHintAnimation->OnRelease(false);
    } else if (key == tsHintAnimation->onReleaseKey) {
        // The drag left the hand at the release point, so it is put back before the next round.
        hand->transform.SetLocalPosition(DragHandPosition.XY());
        tsHintAnimation->OnSelect(false);
    }
}

// While the hint is stopped only the target changes, and no pulse starts.
void TSHintsView::Retarget(const Ref<SceneObject>& second) {
    Second->CancelAll(false);
    Second->OverrideAllTargets(second);
    if (!_isStopped) {
        Second->PlayGroup();
    }
}

// Reversing and replaying at each end makes the pulse go back and forth without end. Only the
// first group is listened to, so the second is restarted on the first one's beat.
void TSHintsView::OnFirstDone() {
    First->ReverseAll();
    Second->ReverseAll();
    First->PlayGroup();
    Second->PlayGroup();
}

void TSHintsView::StopPulses() {
    First->CancelAll(false);
    Second->CancelAll(false);
}

void TSHintsView::Stop() {
    // Set before the cancelling and the reset, so that any completion they raise is ignored.
    _isStopped = true;
    canvasGroup->Alpha = 0;
    StopPulses();
    Hand->CancelAll(false);
    tsHintAnimation->OnReset();
    for (const Ref<TweenGroup>& fade : DotsFadeTweenGroup) {
        fade->CancelAll(false);
        // A cancelled fade can leave its dot partly visible, so each dot is hidden by hand.
        if (const auto dot = fade->GetComponent<CanvasGroup>()) {
            dot->Alpha = 0;
        }
    }
}

void TSHintsMediator::OnRegister() {
    _view->Init();
    _view->canvasGroup->Alpha = 0;
    _playUserHintAnimationSignal->Add(this, &TSHintsMediator::Start);
    _selectTileSignal->Add(this, &TSHintsMediator::OnTileMoved);
    _pickupTouchSucceededSignal->Add(this, &TSHintsMediator::OnTileMoved);
    _collectPickupSignal->Add(this, &TSHintsMediator::OnCollect);
}

Ref<TilesSwapPickup> TSHintsMediator::HintTile() const {
    return _hintsModel->UserHintPickup().As<TilesSwapPickup>();
}

// Goes from world to screen to the view's own space. If the screen point cannot be converted, the
// hand falls back to the view's origin.
Vec3 TSHintsMediator::HandPositionOf(Vec2 world) const {
    const Vec2 screen = WorldToScreen(world, Camera::Main());
    const Vec2 local = ScreenToLocal(_view->GetTransform(), screen, Camera::Main()).value_or(Vec2{});
    return {local.x, local.y, 0};
}

void TSHintsMediator::Start() {
    const auto hint = HintTile();
    if (!hint) {
        return;
    }
    hint->Ui().IsHint = true;
    // The former partner is unmarked before the search, as the tiles may have changed places
    // since; if it is found again, it is marked again below.
    SetHint(_partner, false);
    _partner = PartnerOf(_playModel->ActivePool(), hint);
    if (_partner) {
        _partner->Ui().IsHint = true;
    }
    // Position is local to the tile's parent and needs converting, while TilePosition is already
    // in world space.
    const Vec2 slot = hint->Node().Parent()->transform.ToWorld(hint->Position);
    _view->SelectHandPosition = _view->DragHandPosition = HandPositionOf(slot);
    _view->ReleaseHandPosition = _view->Destionation = HandPositionOf(hint->TilePosition());
    _view->Play(PictureOf(hint), PictureOf(_partner));
}

// The hint tile can be the one signalled or, in a swap, the selected one, which shows only by its
// moving. Either way the hand's start is out of date, so the hint hides until the tile rests. Any
// other tile can at most change the partner.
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
    // Gives the other listeners of the same signal time to start the swap, since the tile may not
    // count as moving yet.
    co_await NextFrame();
    while (HintTile() && HintTile()->IsMoving) {
        co_await NextFrame();
    }
    // The hint is looked up afresh after each wait, because it can be gone or its tile inactive by
    // then.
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

// With no tile found on the home, the former partner keeps its mark and its pulse.
void TSHintsMediator::Retarget() {
    const auto partner = PartnerOf(_playModel->ActivePool(), HintTile());
    if (!partner || partner == _partner) {
        return;
    }
    _view->Retarget(PictureOf(partner));
    SetHint(partner, true);
    // The check above ensures that the two differ, so unmarking the old partner cannot unmark the
    // new one.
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

void TSInactivityView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("Root", Root);
    fields.Add("TweenGroup", TweenGroup);
    fields.Add("CanvasGroup", CanvasGroup);
}

void TSInactivityMediator::OnRegister() {
    _view->CanvasGroup->Alpha = 0;
    _playInactivityHintAnimationSignal->Add(this, &TSInactivityMediator::Play);
    _stopInactivityHintAnimationSignal->Add(this, &TSInactivityMediator::Stop);
}

void TSInactivityMediator::Play() {
    if (_playModel->ActivePool().empty()) {
        return;
    }
    // The tile is kept so that Stop can tell whether it is still active.
    _tile = ChooseIdleHintTile(*_playModel, *_hintsModel);
    if (!_tile || !_view->TweenGroup) {
        End();
        return;
    }
    _view->Root->SetParent(_tile->Object(), Keep::LocalPlacement);
    _view->Root->SetAsLastSibling();
    _view->Root->transform.SetLocalPosition({});
    // The view is used again for each hint, so the old handler goes before the new one is added.
    _view->TweenGroup->OnTweenComplete.RemoveAll(this);
    _view->TweenGroup->OnTweenComplete.Add(this, &TSInactivityMediator::End);
    _view->TweenGroup->PlayGroup();
    _view->CanvasGroup->Alpha = 1;
}

// The tweens are cut short only on a tile that is no longer active; otherwise the sweep is merely
// hidden. Without a tile, End does no more than hide it again.
void TSInactivityMediator::Stop() {
    if (_tile && !_tile->IsActive) {
        _view->TweenGroup->CancelAll(false);
        _view->TweenGroup->EndTween();
    }
    End();
}

void TSInactivityMediator::End() {
    _view->CanvasGroup->Alpha = 0;
    _tile = nullptr;
}

// The first child of the support gives the size, read before the new instance joins the children.
// An empty support places nothing.
Ref<TSInactivityView> PlaceTSInactivityHint(const std::shared_ptr<Template>& prefab, const Ref<SceneObject>& support) {
    if (!support || support->ChildCount() == 0) {
        return nullptr;
    }
    const Vec2 tile = support->Child(0)->transform.Size();
    const Ref<SceneObject> instance = Instantiate(prefab, support);
    instance->transform.SetLocalPosition({});
    instance->transform.scale = {1, 1};
    const auto view = instance->GetComponentInChildren<TSInactivityView>();
    if (!view) {
        return nullptr;
    }
    for (const Ref<SceneObject>& child : view->Node().Children()) {
        child->transform.SetSize(tile);
    }
    if (view->TweenGroup) {
        for (const auto& entry : view->TweenGroup->tweenParameter) {
            const Ref<SceneObject> target = entry->target ? entry->target : view->TweenGroup->Object();
            // For a tile 100 wide and a target at x = 0, the sweep runs from -100 to 100. The
            // target is left at the far end until the tween plays.
            const Vec2 from = target->transform.LocalPosition() - Vec2{tile.x, 0};
            const Vec2 to = from + Vec2{2 * tile.x, 0};
            target->transform.SetLocalPosition(to);
            entry->data->FromVector3 = {from.x, from.y, 0};
            entry->data->ToVector3 = {to.x, to.y, 0};
        }
    }
    return view;
}

void LoadTSHintInactivityCommand::OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) {
    PlaceTSInactivityHint(prefab, FindObject("PuzzlePieceSupport"));
}

// The callers treat a null result as nothing to light, which is the case when every tile is busy
// or is the user's hint.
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
    // From here on each way out must call Release, either below or at the end of the routine; the
    // return above comes before it and needs none.
    Retain();
    const Ref<SceneObject> light = FindObject("HighLight");
    const Ref<Pickup> tile = ChooseIdleHintTile(*_playModel, *_hintsModel);
    if (!light || !tile) {
        Release();
        return;
    }
    _routineRunner->StartRoutine(Light(light, tile));
}

// Takes its references by value, since the routine outlives the call that starts it.
Routine PlayInactivityTSHintAnimationCommand::Light(Ref<SceneObject> light, Ref<Pickup> tile) {
    // A tile that is locked meanwhile hides, and the light must not go with it.
    const Ref<SceneObject> home = light->Parent();
    light->SetParent(tile->Object(), Keep::LocalPlacement);
    light->SetAsLastSibling();
    light->transform.SetLocalPosition({});
    const auto image = light->GetComponent<Image>();
    image->SetEnabled(true);
    co_await Seconds(kHighlightSeconds);
    // The objects may have been destroyed during the wait, so each is tested again, and Release
    // follows in either case.
    if (image) {
        image->SetEnabled(false);
    }
    if (light && home) {
        light->SetParent(home, Keep::LocalPlacement);
    }
    Release();
}

}  // namespace tarnwick
