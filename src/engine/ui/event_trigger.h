#pragma once

#include "engine/reflect/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/messages.h"
#include "engine/ui/pointer_events.h"

namespace tarnwick {

/// Lets authored data react to the drags of its object, such as a scroll view.
class EventTrigger : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    void Describe(Fields& fields) override {
        fields.Add("BeginDrag", BeginDrag);
        fields.Add("EndDrag", EndDrag);
    }
    void OnBeginDrag(PointerEventData&) override { BeginDrag.Dispatch(); }
    void OnEndDrag(PointerEventData&) override { EndDrag.Dispatch(); }

    AuthoredEvent BeginDrag;
    AuthoredEvent EndDrag;
};

}  // namespace tarnwick
