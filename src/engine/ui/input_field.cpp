/*
 * Edits one line of text while its object is the event system's selection. A click selects the
 * object and starts the editing; each update then applies what was typed to a copy of the value
 * and passes it to SetValue, which limits, stores, shows and announces it. Enter, a lost
 * selection, a loss of interactability and disabling all lead to EndEdit.
 */
#include "engine/ui/input_field.h"

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "engine/ui/event_system.h"

namespace tarnwick {

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("Value", _value);
    fields.Add("Label", Label);
    fields.Add("Placeholder", Placeholder).Optional();
    fields.Add("CharacterLimit", CharacterLimit);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (AcceptsInput()) {
        EventSystem::Current()->SetSelectedObject(Object());
        _isEditing = true;
        ShowValue();
    }
}

void InputField::OnUpdateSelected() {
    if (!_isEditing) {
        return;
    }
    const std::string& typed = Engine::Get<Input>().TypedText();
    const std::size_t enter = typed.find('\n');
    // Typing is gathered in a copy, so one update raises OnValueChanged at most once, and not at
    // all if the text ends up the same.
    std::string edited = _value;
    for (const char byte : typed.substr(0, enter)) {
        if (byte != '\b') {
            edited += byte;
        } else if (!edited.empty()) {
            // Backspace removes a whole code point, which may take several bytes.
            edited.resize(Unicode::Prefix(edited, Unicode::CodePointCount(edited) - 1).size());
        }
    }
    SetValue(std::move(edited));
    if (enter != std::string::npos) {
        EndEdit();
    }
}

void InputField::SetValue(std::string value) {
    if (CharacterLimit > 0) {
        // Cutting before the comparison means that typing past the limit counts as no change.
        value.resize(Unicode::Prefix(value, static_cast<std::size_t>(CharacterLimit)).size());
    }
    if (value != _value) {
        _value = std::move(value);
        ShowValue();
        OnValueChanged.Dispatch(_value);
    }
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    ShowValue();
}

void InputField::OnLateUpdate() {
    Selectable::OnLateUpdate();
    if (!IsSelected() || !IsInteractable()) {
        EndEdit();
    }
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    EndEdit();
}

bool InputField::IsSelected() const {
    const Ref<EventSystem> system = EventSystem::Current();
    return system && system->SelectedObject() == Object();
}

void InputField::EndEdit() {
    // Clearing the flag first removes the cursor from the label and makes repeated calls harmless:
    // OnEndEdit is raised once per edit.
    if (std::exchange(_isEditing, false)) {
        ShowValue();
        OnEndEdit.Dispatch(_value);
    }
}

void InputField::ShowValue() {
    if (Label) {
        Label->RichText = false;
        Label->SetText(_isEditing ? _value + "|" : _value);
    }
    if (Placeholder) {
        Placeholder->SetActive(_value.empty() && !_isEditing);
    }
}

}  // namespace tarnwick
