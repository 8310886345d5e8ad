#pragma once

#include <string>
#include <vector>

#include "engine/reflect/enum_names.h"

namespace tarnwick {

class Field;
class Fields;

enum class GameConfigPropertyType { Int, Float, String, Bool };
TARNWICK_ENUM(GameConfigPropertyType, Int, Float, String, Bool);

/// Another value for one mode, one case or both. An empty tag stands for any.
struct GameConfigOverride {
    std::string PrimaryTag;    ///< A mode's name.
    std::string SecondaryTag;  ///< A case's id.
    std::string Value;

    void Describe(Fields& fields);
};

/// One value of a configuration, as text.
struct GameConfigProperty {
    std::string Id;
    /// For authoring tools; loading goes by the type of the member that `Id` names.
    GameConfigPropertyType Type = GameConfigPropertyType::Int;
    std::string Value;
    std::vector<GameConfigOverride> Overrides;

    void Describe(Fields& fields);
};

/// An authored configuration document.
struct GameConfig {
    std::string Id = "configId";
    std::vector<GameConfigProperty> ConfigProperties;

    void Describe(Fields& fields);
};

/// Sets an integer, real, flag or text field from a text. A text that does not fit leaves the field as it is, and
/// gives false.
bool SetPropertyValue(const Field& field, const std::string& text);

}  // namespace tarnwick
