#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace tarnwick {

class EventTrigger;
class ScrollRectBase;

/// Lets a list scroll under a row whose view would otherwise keep the beginning and the end of a drag to itself.
class UIRedirectDragEventsToScrollRectParent : public Component,
                                               public IInitializePotentialDragHandler,
                                               public IBeginDragHandler,
                                               public IDragHandler,
                                               public IEndDragHandler {
public:
    /// Looks for the nearest scroll view, unless one is known.
    void UpdateScrollRect();

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    void OnCreated() override { UpdateScrollRect(); }
    void OnParentChanged() override { UpdateScrollRect(); }

    Ref<ScrollRectBase> _scrollRect;
    Ref<EventTrigger> _scrollRectEventTrigger;
};

}  // namespace tarnwick
