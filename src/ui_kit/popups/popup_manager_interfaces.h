#pragma once

#include <optional>
#include <string>

#include "di/signal.h"
#include "engine/event/promise.h"
#include "frame/observable.h"
#include "ui_kit/popups/popup_payload.h"

namespace tarnwick {

/// Shows every popup of the game: one at a time from a queue, or at once on top of what is on screen.
/// A request's promise never fails. It resolves when the popup has closed or the request is dropped.
class IPopupManager {
public:
    virtual ~IPopupManager() = default;

    /// After the popup's promise has resolved.
    virtual Signal<PopupRequest>& OnPopupClosed() = 0;
    /// When the running queue finds nothing more to show, and stops.
    virtual Signal<>& OnQueueEmpty() = 0;
    /// Each time `PopupsCount` falls to 0, after the closed popup's own listeners: the popup that a command has just
    /// shown, on its own or above the queue's, is gone. Such a command listens before showing it:
    /// `ReleaseOn(_popupManager->OnNoPopupLeft())`.
    virtual Signal<>& OnNoPopupLeft() = 0;
    virtual bool IsQueueEmpty() const = 0;
    virtual bool IsQueueStarted() const = 0;
    /// The stacked popups, plus one while the queue has something to show.
    virtual Observable<int>& PopupsCount() = 0;

    virtual bool IsPopupPreloaded(const AssetReferenceVO& reference) const = 0;
    virtual Promise<> PreloadPopup(const AssetReferenceVO& reference) = 0;
    virtual Promise<> UnloadPopup(const AssetReferenceVO& reference) = 0;

    /// Queues it and starts the queue. Gives nothing when a unique request is refused.
    virtual std::optional<Promise<>> AddPopup(const PopupRequest& payload) = 0;
    /// Queues it without starting the queue.
    virtual Promise<> QueuePopup(const PopupRequest& payload) = 0;
    /// Puts it at the head of the queue and starts the queue.
    virtual Promise<> AddPriorityPopup(const PopupRequest& payload) = 0;
    /// Shows it above whatever is on screen, unique or not. The queue waits meanwhile.
    virtual Promise<> ShowNow(const PopupRequest& payload) = 0;
    /// Searches the queue only. Null for an empty id.
    virtual PopupRequest GetFirstPayloadForId(const std::string& id) const = 0;

    /// Starts the queue.
    virtual void Show() = 0;
    /// Drops the queued requests. Popups on screen stay.
    virtual void CancelQueue() = 0;
};

/// The layer that puts popups on screen.
class IPopupDisplay {
public:
    virtual ~IPopupDisplay() = default;

    /// `stackingOrder` is 0 for a queued popup. Every request is answered by `OnPopupClosed`, even one that fails.
    virtual void DisplayPopup(const PopupRequest& payload, int stackingOrder) = 0;
    virtual Signal<PopupRequest>& OnPopupClosed() = 0;
    virtual bool IsPopupDisplayed(const std::string& id) const = 0;
};

/// Where the one display announces itself. Requests wait while there is none.
class IPopupDisplayRegistry {
public:
    virtual ~IPopupDisplayRegistry() = default;

    virtual bool PopupDisplayRegistered() const = 0;
    virtual void RegisterPopupDisplay(const Ref<IPopupDisplay>& display) = 0;
    /// The popups that it was showing count as closed, and the queue stops.
    virtual void UnregisterPopupDisplay() = 0;
};

}  // namespace tarnwick
