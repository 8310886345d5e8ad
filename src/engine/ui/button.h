/*
 * Declares a selectable control that also handles pointer clicks and passes them on as an event
 * that can be authored.
 */
#pragma once

#include "engine/scene/messages.h"
#include "engine/ui/selectable.h"

namespace tarnwick {

/// A control that is clicked.
class Button : public Selectable, public IPointerClickHandler {
public:
    // An inherited member cannot be in the initialiser list.
    Button() { PressScale = kClickablePressScale; }

    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEventData& event) override;

    AuthoredEvent OnClick;
};

}  // namespace tarnwick
