/*
 * Carries a popup from request to removal. A request waits in `_comingPopups` while its template
 * loads, then moves to `_openPopups` as a hidden object among the covered popups, and comes out
 * once its pictures are decoded, covering the one before it. Closing runs the other way: out
 * animation, removal, the closed signal to the manager, then a reset animation that brings the
 * last covered popup back. Steps that would disturb a playing animation wait for it, and the block
 * on input is lifted here only when nothing is loading or moving.
 */
#include <algorithm>

#include "content/asset_provider.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/log.h"
#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "frame/logging/abstract_logger.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/popups/generic_popup.h"
#include "ui_kit/popups/generic_popup_button.h"
#include "ui_kit/popups/popup_layer.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

namespace {

// The last child was covered last, so popups come back in the reverse of the order in which they
// were covered.
void MoveLastChildTo(const SceneObject& from, const Ref<SceneObject>& to) {
    if (from.ChildCount() > 0) {
        from.Children().back()->SetParent(to, Keep::LocalPlacement);
    }
}

void Centre(Transform& transform) {
    transform.SetLocalPosition({});
    transform.scale = {1, 1};
}

/// A popup that brings a canvas of its own sorts just above the layer, and is laid out at the design size.
void InitializeInParent(SceneObject& popup, const SceneObject& parent) {
    Centre(popup.transform);
    const auto canvas = popup.GetComponentInChildren<Canvas>();
    if (!canvas) {
        return;
    }
    Centre(canvas->GetTransform());
    if (const auto outer = parent.GetComponentInParent<Canvas>()) {
        canvas->SortingOrder = outer->SortingOrder + 1;
    }
    if (const auto scaler = parent.GetComponentInParent<CanvasScaler>()) {
        canvas->GetTransform().SetSize(scaler->ReferenceResolution);
    }
}

}  // namespace

void PopupManagerMediator::OnRegister() {
    _view->inputBlocker->GetComponent<Button>()->OnClick.Add(this, &PopupManagerMediator::OnClickInputBlocker);
    _closePopupWithGameObjectSignal->Add(this, &PopupManagerMediator::OnClosePopupWithGameObject);
    _closePopupWithAssetIDSignal->Add(this, &PopupManagerMediator::OnClosePopupWithAssetID);
    // Registered last, since the manager at once sends the popups it has held and the next of its
    // queue, and the handlers must be in place by then.
    _popupDisplayRegistry->RegisterPopupDisplay(Ref<PopupManagerMediator>(this));
}

void PopupManagerMediator::OnRemove() {
    _popupDisplayRegistry->UnregisterPopupDisplay();
}

// A popup that is still loading counts too, so that a second unique request with the same id is
// turned away in the meantime.
bool PopupManagerMediator::IsPopupDisplayed(const std::string& id) const {
    return std::ranges::any_of(_openPopups, [&](const OpenPopup& popup) { return popup.payload->Id == id; }) ||
           std::ranges::count(_comingPopups, id, &PopupPayload::Id) > 0;
}

// Popups stack in the order in which they open, so the stacking order has nothing to add.
void PopupManagerMediator::DisplayPopup(const PopupRequest& payload, int /*stackingOrder*/) {
    _comingPopups.push_back(payload);
    _enableGlobalInputBlockingSignal->Dispatch();
    UpdateInputBlocker();
    _assetProvider->LoadAsset<Template>(payload->AssetReference.AssetID(), payload->AssetReference.BundleID)
        .Then(this, [this, payload](const std::shared_ptr<Template>& prefab) { Render(prefab, payload); })
        .Fail(this, [this, payload](const Error& error) { OnLoadFailed(payload, error); });
}

void PopupManagerMediator::Render(const std::shared_ptr<Template>& prefab, const PopupRequest& payload) {
    // A reset animation ends by moving the last covered popup back, and one created there
    // meanwhile would be taken in its place. So this tries again after the animation, and waits
    // once more if another has started by then.
    if (const auto playing = _view->PlayingPromise()) {
        playing->Then(this, [this, prefab, payload] { Render(prefab, payload); });
        return;
    }

    Ref<SceneObject> root;
    try {
        // Hidden among the covered popups until its pictures are decoded, while the one on top stays in sight.
        root = Instantiate(prefab, _view->preloadedPopupsContainer);
    } catch (const std::exception&) {
        OnLoadFailed(payload, std::current_exception());
        return;
    }
    std::erase(_comingPopups, payload);
    _openPopups.push_back({root, payload});
    // Fitted to the container it will be shown in, though it still hangs among the covered ones.
    InitializeInParent(*root, *_view->shownPopupsContainer);

    if (const auto view = root->GetComponentInChildren<BaseView>(); view && payload->Data) {
        Guarded(root->name, [&] {
            view->SetData(payload->Data);
            view->RefreshView();
        });
    }
    // A tap on the popup that none of its controls takes arrives at its view.
    if (const auto view = root->GetComponentInChildren<GenericPopupView>()) {
        view->clickEvent.Add(this, [this](const PointerEventData&) { OnClickBesideControls(); });
    }
    UpdateInputBlocker();
    _view->DecodePicturesOf(root).Then(this, [this, root] { Show(root); });
}

void PopupManagerMediator::Show(const Ref<SceneObject>& root) {
    if (!root) {
        return;
    }
    // The new popup is already last in the list, so the one it covers is second last. With A
    // covered, B on top and C arriving, the covered container goes from A, C to A, C, B and then,
    // once C leaves it, to A, B, which makes B the next to return.
    if (_openPopups.size() >= 2 && _openPopups[_openPopups.size() - 2].root) {
        _openPopups[_openPopups.size() - 2].root->SetParent(_view->preloadedPopupsContainer, Keep::LocalPlacement);
    }
    root->SetParent(_view->shownPopupsContainer, Keep::LocalPlacement);
    UpdateSortingOrder();
    // Asked after both moves, when the new popup no longer lies among the covered ones: the first
    // popup brings the darkening in, and later ones find it there.
    _view->PlayInAnimation(!HasCoveredPopups()).Then(this, &PopupManagerMediator::ReleaseInputIfIdle);
}

void PopupManagerMediator::OnLoadFailed(const PopupRequest& payload, const Error& error) {
    _logger->LogError("Could not load the popup {0}: {1}", payload->AssetReference.AssetID(), MessageOf(error));
    std::erase(_comingPopups, payload);
    // A failed popup counts as closed, so the manager resolves its promise and goes on. If that
    // brings the next request here, it is in `_comingPopups` before ReleaseInputIfIdle looks, and
    // input stays blocked.
    _onPopupClosed.Dispatch(payload);
    UpdateInputBlocker();
    ReleaseInputIfIdle();
}

// Takes its own copy, because callers pass an element of `_openPopups`, which Remove erases.
void PopupManagerMediator::ClosePopup(OpenPopup popup) {
    // The request waits for the animation, and is dropped if the popup has gone by then.
    if (const auto playing = _view->PlayingPromise()) {
        playing->Then(this, [this, popup = std::move(popup)] {
            if (IsOpen(popup)) {
                ClosePopup(popup);
            }
        });
        return;
    }
    // The closing animation would take the popup on top away in place of a covered one.
    if (popup.root->Parent() == _view->preloadedPopupsContainer) {
        Remove(popup);
        return;
    }
    _enableGlobalInputBlockingSignal->Dispatch();
    _view->PlayOutAnimation(!HasCoveredPopups()).Then(this, [this, popup = std::move(popup)] {
        OnPopupOutAnimationCompleted(popup);
    });
}

bool PopupManagerMediator::IsOpen(const OpenPopup& popup) const {
    return std::ranges::any_of(_openPopups, [&](const OpenPopup& open) { return open.root == popup.root; });
}

void PopupManagerMediator::OnPopupOutAnimationCompleted(const OpenPopup& popup) {
    Remove(popup);
    // Whoever waited for the popup may have reset the game.
    if (_view) {
        MovePreloadedToCurrent();
        UpdateInputBlocker();
        // Does nothing while the reset animation plays; OnResetCompleted lifts the block then.
        ReleaseInputIfIdle();
    }
}

void PopupManagerMediator::Remove(const OpenPopup& popup) {
    // Off the list before the signal goes out, so a listener that asks for the same unique popup
    // again is not refused.
    std::erase_if(_openPopups, [&](const OpenPopup& open) { return open.root == popup.root; });
    if (popup.root) {
        Log::Info("Closed {}", popup.root->name);
        // Destroyed at once, because UpdateSortingOrder and HasCoveredPopups go by the children of
        // the containers.
        popup.root->DestroyImmediately();
    }
    UpdateSortingOrder();
    _onPopupClosed.Dispatch(popup.payload);
}

void PopupManagerMediator::MovePreloadedToCurrent() {
    if (HasCoveredPopups()) {
        _view->PlayResetUpAnimation().Then(this, &PopupManagerMediator::OnResetCompleted);
    }
}

void PopupManagerMediator::OnResetCompleted() {
    MoveLastChildTo(*_view->preloadedPopupsContainer, _view->shownPopupsContainer);
    UpdateSortingOrder();
    ReleaseInputIfIdle();
}

void PopupManagerMediator::UpdateInputBlocker() {
    _view->inputBlocker->SetActive(!_openPopups.empty() ||
                                   (_popupManager->IsQueueStarted() && !_popupManager->IsQueueEmpty()));
}

void PopupManagerMediator::UpdateSortingOrder() {
    const Ref<Canvas> canvas = _view->GetComponent<Canvas>();
    if (!canvas) {
        return;
    }
    // The layer's own order is noted before the first change, so that raising it can be undone:
    // with the default setting, 10 becomes 900 and later 10 again.
    if (!_sortingOrder) {
        _sortingOrder = canvas->SortingOrder;
    }
    const SceneObject& shown = *_view->shownPopupsContainer;
    // Read from the container and not from the end of `_openPopups`, where a popup may stand whose
    // pictures are still being decoded.
    const auto top = std::ranges::find_if(_openPopups, [&](const OpenPopup& popup) {
        return shown.ChildCount() > 0 && popup.root == shown.Children().back();
    });
    canvas->SortingOrder =
        top != _openPopups.end() && top->payload->Foremost ? _view->ForemostSortingOrder : *_sortingOrder;
}

void PopupManagerMediator::ReleaseInputIfIdle() {
    if (_comingPopups.empty() && !_view->PlayingPromise()) {
        _disableGlobalInputBlockingSignal->Dispatch();
    }
}

bool PopupManagerMediator::ClosesOnClickOutside(const OpenPopup& popup) {
    const auto view = popup.root->GetComponentInChildren<GenericPopupView>();
    return view && view->closeButton && view->closeButton->Node().IsActiveSelf() &&
           popup.payload->AllowCloseWhenClickingOutside;
}

Ref<Button> PopupManagerMediator::AnswerToClickOutside(const OpenPopup& popup) {
    const auto view = popup.root->GetComponentInChildren<GenericPopupView>();
    if (!view || !popup.payload->AllowCloseWhenClickingOutside) {
        return {};
    }
    Ref<Button> answer;
    for (const Ref<GenericPopupButtonView>& button : view->GenericPopupButtonViews) {
        if (!button || !button->button || !button->Node().IsActiveInHierarchy()) {
            continue;
        }
        const auto model = button->CastedData();
        // A second usable button, or one that does not close the popup, leaves the tap without an
        // answer. Hidden buttons have been passed over by now: a hidden one and Continue give
        // Continue, while Yes and No give none.
        if (answer || !model || !model->Close) {
            return {};
        }
        answer = button->button;
    }
    return answer;
}

// A tap outside a popup that allows it closes the popup as its close button would, or, where it shows none, answers
// as its only button does, so that what that button sets going still happens. A popup that asks for a choice waits.
void PopupManagerMediator::OnClickInputBlocker() {
    if (_openPopups.empty() || _view->PlayingPromise()) {
        return;
    }
    const OpenPopup& top = _openPopups.back();
    if (ClosesOnClickOutside(top)) {
        ClosePopup(top);
    } else if (const Ref<Button> answer = AnswerToClickOutside(top)) {
        answer->OnClick.Dispatch();
    } else {
        Refuse(top);
    }
}

void PopupManagerMediator::OnClickBesideControls() {
    // Unlike a tap outside, this one does not close the popup; it only refuses, and only where a
    // tap outside would be refused too.
    if (!_openPopups.empty() && !_view->PlayingPromise() && !ClosesOnClickOutside(_openPopups.back()) &&
        !AnswerToClickOutside(_openPopups.back())) {
        Refuse(_openPopups.back());
    }
}

// The player, who may have meant the screen behind, sees that the popup wants an answer first.
void PopupManagerMediator::Refuse(const OpenPopup& popup) {
    constexpr float kShakeDistance = 24;
    constexpr float kShakeSeconds = 0.4F;
    Audio::Get().PlaySound(SoundEventNames::ButtonTapFail);
    // Back to the centre first, or a tap during a shake would start the next one from wherever the
    // popup happened to be.
    Tweens::Cancel(popup.root);
    popup.root->transform.SetLocalPosition({});
    Tweens::MoveLocal(popup.root, {kShakeDistance, 0}, kShakeSeconds).WithEase(EaseType::easeShake);
}

void PopupManagerMediator::OnClosePopupWithGameObject(const Ref<SceneObject>& object) {
    const auto popup = std::ranges::find_if(
        _openPopups, [&](const OpenPopup& open) { return object && open.root && object->IsUnder(*open.root); });
    if (popup == _openPopups.end()) {
        _logger->LogError("Try to close a null popup !");
    } else {
        ClosePopup(*popup);
    }
}

void PopupManagerMediator::OnClosePopupWithAssetID(const std::string& assetId) {
    // Searched from the top down, so of two popups with the same asset the upper one closes.
    // Finding none is no error here.
    const auto popup = std::find_if(_openPopups.rbegin(), _openPopups.rend(), [&](const OpenPopup& open) {
        return open.root && open.payload->AssetReference.AssetID() == assetId;
    });
    if (popup != _openPopups.rend()) {
        ClosePopup(*popup);
    }
}

}  // namespace tarnwick
