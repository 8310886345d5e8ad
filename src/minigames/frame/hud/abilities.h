#pragma once

#include "engine/reflect/fields.h"
#include "engine/text/text.h"

namespace tarnwick {

enum class Abilities { None, HeatVision, NightVision, Sonar };
TARNWICK_ENUM(Abilities, None, HeatVision, NightVision, Sonar);

/// Labels a button with the name of a vision ability.
class UIAbility : public Component {
public:
    Abilities ability = Abilities::None;

    void Describe(Fields& fields) override { fields.Add("ability", ability); }

private:
    void OnCreated() override { GetComponentInChildren<Text>()->SetText(EnumName(ability)); }
};

/// How pickups are drawn under each vision ability; see `UIPickup::SetMaterial`.
class Ability : public Component {
public:
    BlendMode nightVision = BlendMode::Normal;
    BlendMode heatVision = BlendMode::Normal;
    BlendMode heatVisionHighlight = BlendMode::Normal;

    void Describe(Fields& fields) override {
        fields.Add("nightVision", nightVision);
        fields.Add("heatVision", heatVision);
        fields.Add("heatVisionHighlight", heatVisionHighlight);
    }
};

}  // namespace tarnwick
