/*
 * Adds the click event to the described fields and dispatches it when `AcceptClick` agrees.
 */
#include "engine/ui/button.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("OnClick", OnClick);
}

void Button::OnPointerClick(PointerEventData&) {
    if (AcceptClick()) {
        OnClick.Dispatch();
    }
}

}  // namespace tarnwick
