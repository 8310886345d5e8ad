/*
 * Decides which popup opens next. Requests enter the queue or, through ShowNow, the stack, and
 * reach the screen by Display. When the display reports a close, the counts are lowered, the
 * request's promise resolves, listeners are told, and only then does the next one follow. The
 * queue thus moves on from one close to the next, and rests while the stack holds anything.
 */
#include "ui_kit/popups/popup_manager.h"

#include <algorithm>
#include <limits>

#include "content/asset_provider.h"
#include "engine/engine.h"

namespace tarnwick {

void PopupManager::PostConstruct() {
    // A popup that is open when the game ends must not set its flow going again.
    Engine::OnQuit().Add(this, &PopupManager::Dispose);
}

void PopupManager::Dispose() {
    ForgetDisplay();
    _preloadedPopups.clear();
    _queuedPopups.clear();
    _heldPopups.clear();
    _displayedPopups.clear();
    _payloadToPromiseMap.clear();
    _onQueueEmpty.Clear();
    _onNoPopupLeft.Clear();
    _onPopupClosed.Clear();
}

bool PopupManager::IsPopupPreloaded(const AssetReferenceVO& reference) const {
    return std::ranges::count(_preloadedPopups, reference) > 0;
}

Promise<> PopupManager::PreloadPopup(const AssetReferenceVO& reference) {
    if (IsPopupPreloaded(reference)) {
        return Promise<>::Resolved();
    }
    return _assetProvider->PreloadAssetBundle(reference.BundleID).Then(this, [this, reference] {
        // Checked again, since the same reference may have been asked for twice before the first
        // load ended.
        if (!IsPopupPreloaded(reference)) {
            _preloadedPopups.push_back(reference);
        }
    });
}

Promise<> PopupManager::UnloadPopup(const AssetReferenceVO& reference) {
    if (std::erase(_preloadedPopups, reference) == 0) {
        return Promise<>::Resolved();
    }
    return _assetProvider->UnloadAssetBundle(reference.BundleID, false);
}

std::optional<Promise<>> PopupManager::AddPopup(const PopupRequest& payload) {
    if (payload->Unique &&
        (GetFirstPayloadForId(payload->Id) || (_popupDisplay && _popupDisplay->IsPopupDisplayed(payload->Id)))) {
        return std::nullopt;
    }
    return Enqueue(payload, true);
}

Promise<> PopupManager::Enqueue(const PopupRequest& payload, bool startQueue) {
    const auto [entry, isNew] = _payloadToPromiseMap.try_emplace(payload);
    // Copied before Show, since the entry leaves the map as soon as the popup is settled.
    Promise<> promise = entry->second;
    std::erase(_queuedPopups, payload);
    _queuedPopups.push_back(payload);

    // Starting comes before sorting, so the request that was waiting at the head goes first.
    if (isNew && startQueue) {
        Show();
    }
    // Higher numbers come first and equals keep their order: 5, 3 and then another 5 become 5, 5,
    // 3.
    std::ranges::stable_sort(_queuedPopups, std::greater(), &PopupPayload::priority);
    return promise;
}

Promise<> PopupManager::AddPriorityPopup(const PopupRequest& payload) {
    // The highest priority keeps it in front when a later Enqueue sorts the queue. A popup on
    // screen is not interrupted.
    payload->priority = std::numeric_limits<int>::max();
    std::erase(_queuedPopups, payload);
    _queuedPopups.insert(_queuedPopups.begin(), payload);
    Promise<> promise = _payloadToPromiseMap[payload];
    Show();
    return promise;
}

Promise<> PopupManager::ShowNow(const PopupRequest& payload) {
    const auto [entry, isNew] = _payloadToPromiseMap.try_emplace(payload);
    Promise<> promise = entry->second;
    if (isNew) {
        // Two new requests in a row get the stacking orders 1 and 2; a popup from the queue gets
        // 0.
        ++_stackDepth;
    }
    std::erase(_queuedPopups, payload);
    Display(payload, _stackDepth);
    SetPopupsCount(_stackDepth);
    return promise;
}

PopupRequest PopupManager::GetFirstPayloadForId(const std::string& id) const {
    const auto found = std::ranges::find(_queuedPopups, id, &PopupPayload::Id);
    // An empty id finds nothing, so unnamed requests are not taken for one another.
    return id.empty() || found == _queuedPopups.end() ? nullptr : *found;
}

void PopupManager::Show() {
    if (!std::exchange(_isQueueStarted, true)) {
        ShowNextPopupInQueue();
    }
}

void PopupManager::CancelQueue() {
    // The queue is emptied first, because code that runs when a promise resolves may add to it.
    for (const PopupRequest& payload : std::exchange(_queuedPopups, {})) {
        Settle(payload);
    }
}

void PopupManager::ShowNextPopupInQueue() {
    if (!_isQueueStarted) {
        return;
    }
    // The whole queue counts as one: three waiting popups and no stack give 1.
    SetPopupsCount(_stackDepth + (IsQueueEmpty() ? 0 : 1));
    if (_stackDepth > 0) {
        return;
    }
    if (IsQueueEmpty()) {
        // Stopped before the signal, so that a listener that adds a popup can start the queue
        // again.
        _isQueueStarted = false;
        _onQueueEmpty.Dispatch();
    } else if (_popupDisplay) {
        const PopupRequest next = _queuedPopups.front();
        _queuedPopups.erase(_queuedPopups.begin());
        Display(next, 0);
    }
}

void PopupManager::Display(const PopupRequest& payload, int stackingOrder) {
    if (_popupDisplay) {
        _displayedPopups.push_back(payload);
        _popupDisplay->DisplayPopup(payload, stackingOrder);
    } else {
        _heldPopups.emplace_back(payload, stackingOrder);
    }
}

void PopupManager::OnPopupDisplayPopupClosed(const PopupRequest& payload) {
    std::erase(_displayedPopups, payload);
    // A queued popup closes at depth 0, and max keeps the depth from falling to -1.
    _stackDepth = std::max(_stackDepth - 1, 0);
    const bool wasCounted = _popupsCount.GetValue() != 0;
    _popupsCount.SetValue(_stackDepth);
    Settle(payload);
    _onPopupClosed.Dispatch(payload);
    // Told after the popup's own listeners, and only if none of them has shown another; before the queue's next one.
    if (wasCounted && _popupsCount.GetValue() == 0) {
        _onNoPopupLeft.Dispatch();
    }
    ShowNextPopupInQueue();
}

void PopupManager::Settle(const PopupRequest& payload) {
    // Taken out before it resolves, so asking for the same request from its continuation makes a
    // new promise.
    if (const auto entry = _payloadToPromiseMap.extract(payload)) {
        entry.mapped().Resolve();
    }
}

void PopupManager::RegisterPopupDisplay(const Ref<IPopupDisplay>& display) {
    UnregisterPopupDisplay();
    _popupDisplay = display;
    display->OnPopupClosed().Add(this, &PopupManager::OnPopupDisplayPopupClosed);
    // Requests that ShowNow made without a display go first, then the queue.
    for (const auto& [payload, stackingOrder] : std::exchange(_heldPopups, {})) {
        Display(payload, stackingOrder);
    }
    ShowNextPopupInQueue();
}

void PopupManager::UnregisterPopupDisplay() {
    if (!_popupDisplay) {
        return;
    }
    ForgetDisplay();
    _stackDepth = 0;
    // The queue keeps its requests but stops, until Show is called again. Popups that were on
    // screen have their promises resolved, without the closed signal.
    _isQueueStarted = false;
    const bool wasCounted = _popupsCount.GetValue() != 0;
    _popupsCount.SetValue(0);
    for (const PopupRequest& orphan : std::exchange(_displayedPopups, {})) {
        Settle(orphan);
    }
    if (wasCounted) {
        _onNoPopupLeft.Dispatch();
    }
}

void PopupManager::SetPopupsCount(int count) {
    const bool fallsToZero = count == 0 && _popupsCount.GetValue() != 0;
    _popupsCount.SetValue(count);
    if (fallsToZero) {
        _onNoPopupLeft.Dispatch();
    }
}

void PopupManager::ForgetDisplay() {
    if (const Ref<IPopupDisplay> display = std::exchange(_popupDisplay, {})) {
        display->OnPopupClosed().RemoveAll(this);
    }
}

}  // namespace tarnwick
