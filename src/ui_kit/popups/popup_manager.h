/*
 * Holds two kinds of request: queued ones, shown one at a time by priority, and those shown at
 * once on top of what is open. A request's promise resolves when its popup closes, fails to open,
 * is cancelled in the queue or loses its display. Without a registered display both kinds wait.
 */
#pragma once

#include <map>
#include <vector>

#include "frame/services/base_service.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

class IAssetProvider;

/// Keeps the queue and the stack of popups, and feeds the display from them.
class PopupManager : public BaseService, public IPopupManager, public IPopupDisplayRegistry {
public:
    void PostConstruct() override;
    void Deconstruct() override { Dispose(); }
    /// Forgets the display and every request without resolving anything.
    void Dispose();

    Signal<PopupRequest>& OnPopupClosed() override { return _onPopupClosed; }
    Signal<>& OnQueueEmpty() override { return _onQueueEmpty; }
    Signal<>& OnNoPopupLeft() override { return _onNoPopupLeft; }
    bool IsQueueEmpty() const override { return _queuedPopups.empty(); }
    bool IsQueueStarted() const override { return _isQueueStarted; }
    Observable<int>& PopupsCount() override { return _popupsCount; }

    bool IsPopupPreloaded(const AssetReferenceVO& reference) const override;
    Promise<> PreloadPopup(const AssetReferenceVO& reference) override;
    Promise<> UnloadPopup(const AssetReferenceVO& reference) override;

    std::optional<Promise<>> AddPopup(const PopupRequest& payload) override;
    Promise<> QueuePopup(const PopupRequest& payload) override { return Enqueue(payload, false); }
    Promise<> AddPriorityPopup(const PopupRequest& payload) override;
    Promise<> ShowNow(const PopupRequest& payload) override;
    PopupRequest GetFirstPayloadForId(const std::string& id) const override;
    void Show() override;
    void CancelQueue() override;

    bool PopupDisplayRegistered() const override { return static_cast<bool>(_popupDisplay); }
    void RegisterPopupDisplay(const Ref<IPopupDisplay>& display) override;
    void UnregisterPopupDisplay() override;

private:
    Promise<> Enqueue(const PopupRequest& payload, bool startQueue);
    void ShowNextPopupInQueue();
    void Display(const PopupRequest& payload, int stackingOrder);
    void OnPopupDisplayPopupClosed(const PopupRequest& payload);
    void Settle(const PopupRequest& payload);
    void ForgetDisplay();
    void SetPopupsCount(int count);

    Inject<IAssetProvider> _assetProvider{this};
    std::vector<AssetReferenceVO> _preloadedPopups;
    // The front is shown next; a request leaves the queue before it is displayed.
    std::vector<PopupRequest> _queuedPopups;
    /// Asked for now, with their stacking orders, while there was no display.
    std::vector<std::pair<PopupRequest, int>> _heldPopups;
    // Handed to the display and not closed yet; they are settled if the display goes.
    std::vector<PopupRequest> _displayedPopups;
    // An entry lasts from the first request until Settle, and a missing one marks a request as
    // new.
    std::map<PopupRequest, Promise<>> _payloadToPromiseMap;
    Signal<> _onQueueEmpty;
    Signal<> _onNoPopupLeft;
    Signal<PopupRequest> _onPopupClosed;
    Ref<IPopupDisplay> _popupDisplay;
    Observable<int> _popupsCount{this};
    // Raised by ShowNow and lowered by each close, not below zero. The queue stands still while it
    // is above zero.
    int _stackDepth = 0;
    // Stays true while a queued popup is open, so Show does nothing then and the close moves the
    // queue on.
    bool _isQueueStarted = false;
};

}  // namespace tarnwick
