#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace tarnwick {

class Toggle;

/// Lets at most one of its toggles be on.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether the toggle that is on may be switched off, leaving none.
    bool AllowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
};

/// A control that a click switches on and off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() { PressScale = kClickablePressScale; }

    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEventData& event) override;

    bool IsOn() const { return _isOn; }
    /// Works, and notifies, on a disabled toggle too. One that its group holds on reports "on" again.
    void SetIsOn(bool isOn);

    const Ref<ToggleGroup>& Group() const { return _group; }
    void SetGroup(const Ref<ToggleGroup>& group);

    /// Visible only while the toggle is on.
    Ref<Graphic> CheckMark;
    Event<bool> OnValueChanged;

protected:
    void OnEnabled() override;

private:
    void JoinGroup();
    void SwitchOthersOff();
    void ShowCheckMark(float fadeSeconds);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace tarnwick
