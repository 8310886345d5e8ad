/*
 * Switches a toggle on or off and keeps the toggles of a group exclusive. SetIsOn settles the new
 * state, then JoinGroup lists the toggle in its group and, if it is on, switches the others off
 * through their own SetIsOn, so those that change notify too. The check mark and this toggle's
 * listeners come last.
 */
#include "engine/ui/toggle.h"

#include "engine/reflect/fields.h"
#include "engine/render/graphic.h"

namespace tarnwick {

void ToggleGroup::Describe(Fields& fields) {
    fields.Add("AllowSwitchOff", AllowSwitchOff);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("IsOn", _isOn);
    fields.Add("Group", _group).Optional();
    fields.Add("CheckMark", CheckMark).Optional();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (AcceptClick()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::SetIsOn(bool isOn) {
    if (_isOn == isOn) {
        return;
    }
    const auto isOtherOn = [this](const Ref<Toggle>& other) { return other && other.Get() != this && other->_isOn; };
    // With only A on, switching A off finds no other toggle on, so A stays on. When B is switched
    // on, its state is set before A is asked, so A may go off.
    const bool isHeldOn =
        _group && !_group->AllowSwitchOff && IsActiveAndEnabled() && std::ranges::none_of(_group->_toggles, isOtherOn);
    _isOn = isOn || isHeldOn;
    JoinGroup();
    ShowCheckMark(IsActiveAndEnabled() ? Colors.FadeDuration : 0);
    OnValueChanged.Dispatch(_isOn);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    if (_group) {
        std::erase(_group->_toggles, Ref<Toggle>(this));
    }
    _group = group;
    JoinGroup();
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    JoinGroup();
    ShowCheckMark(0);
}

void Toggle::JoinGroup() {
    if (!_group) {
        return;
    }
    std::erase_if(_group->_toggles, [this](const Ref<Toggle>& member) { return !member || member.Get() == this; });
    _group->_toggles.emplace_back(this);
    if (_isOn) {
        SwitchOthersOff();
    }
}

void Toggle::SwitchOthersOff() {
    // Walks a copy, because a toggle that switches off rejoins the group and so reorders the list.
    for (const Ref<Toggle>& other : std::vector(_group->_toggles)) {
        if (other && other.Get() != this) {
            other->SetIsOn(false);
        }
    }
}

void Toggle::ShowCheckMark(float fadeSeconds) {
    if (CheckMark) {
        CheckMark->CrossFadeColor(Color::White().WithAlpha(_isOn ? 1 : 0), fadeSeconds);
    }
}

}  // namespace tarnwick
