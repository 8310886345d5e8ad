#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace tarnwick {

class Text;

/// One line of text that the player types. A click starts the editing; Enter or a press elsewhere ends it.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnUpdateSelected() override;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);

    Ref<Text> Label;
    /// Shown while the field is empty and not being edited.
    Ref<SceneObject> Placeholder;
    /// In code points; 0 for no limit.
    int CharacterLimit = 0;
    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;

protected:
    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override;

private:
    bool IsSelected() const;
    void EndEdit();
    void ShowValue();

    std::string _value;
    bool _isEditing = false;
};

}  // namespace tarnwick
