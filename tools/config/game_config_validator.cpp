/*
 * Checks a configuration held in memory and records the outcome as one flag each for the id, the
 * properties and the overrides, plus a single message. The walk over the properties stops at the
 * first fault it meets. It also edits the configuration as it goes, blanking placeholders in the
 * overrides it reaches, so a caller that writes the configuration afterwards must pass on the same
 * object.
 */
#include <fmt/format.h>

#include "core/extensions/string_extensions.h"
#include "game_config_tools.h"

namespace tarnwick::tools {
namespace {

// Asks only whether the parser gave a value back and drops the value itself. A String passes with
// whatever text it holds, the empty one included.
bool Converts(const std::string& value, GameConfigPropertyType type) {
    switch (type) {
        case GameConfigPropertyType::Int: return StringExtensions::TryParseInt(value).has_value();
        case GameConfigPropertyType::Float: return StringExtensions::TryParseFloat(value).has_value();
        case GameConfigPropertyType::Bool: return StringExtensions::TryParseBool(value).has_value();
        case GameConfigPropertyType::String: break;
    }
    return true;
}

void ClearPlaceholders(GameConfigOverride& override) {
    if (override.PrimaryTag == GameConfigConstants::DefaultPrimaryTag) {
        override.PrimaryTag.clear();
    }
    if (override.SecondaryTag == GameConfigConstants::DefaultSecondaryTag) {
        override.SecondaryTag.clear();
    }
    if (override.Value == GameConfigConstants::DefaultValue) {
        override.Value.clear();
    }
}

}  // namespace

GameConfigValidator::GameConfigValidator(GameConfig* config) : _config(config) {}

bool GameConfigValidator::Validate() {
    _problem.clear();
    if (!_config) {
        _problem = "there is no configuration";
        return false;
    }
    // The underscore test goes beyond what the writer asks of an id: without it, "foo_bar" and
    // "FooBar" would both get the value object file foo_bar_vo.h.
    _configIdValid = IsIdentifier(_config->Id) && _config->Id.find('_') == std::string::npos;
    if (!_configIdValid) {
        _problem = fmt::format("the id \"{}\" must be letters and digits, and begin with a letter", _config->Id);
    }
    _configPropertiesValid = true;
    _configOverridesValid = true;
    // Replaces a message about the id, since only one is kept; the id's flag stays false, so the
    // result is the same.
    if (std::string problem = PropertyIdsProblem(*_config); !problem.empty()) {
        _configPropertiesValid = false;
        _problem = std::move(problem);
    }
    for (GameConfigProperty& property : _config->ConfigProperties) {
        if (!_configPropertiesValid) {
            break;
        }
        if (!Converts(property.Value, property.Type)) {
            _configPropertiesValid = false;
            _problem = fmt::format("the property \"{}\" has the value \"{}\", which is no {}", property.Id,
                                   property.Value, EnumName(property.Type));
            break;
        }
        for (GameConfigOverride& override : property.Overrides) {
            // Must come before the tests below, or placeholder tags would count as real ones. With
            // "VariantTag", "CaseTag" and the value "5", both tags become empty and the override
            // is refused as untagged.
            ClearPlaceholders(override);
            const bool untagged = override.PrimaryTag.empty() && override.SecondaryTag.empty();
            if (untagged && !override.Value.empty()) {
                _configOverridesValid = false;
                _problem =
                    fmt::format("an override of the property \"{}\" names neither a mode nor a case", property.Id);
            } else if (!Converts(override.Value, property.Type)) {
                _configOverridesValid = false;
                _problem = fmt::format("an override of the property \"{}\" has the value \"{}\", which is no {}",
                                       property.Id, override.Value, EnumName(property.Type));
            }
            if (!_configOverridesValid) {
                break;
            }
        }
        if (!_configOverridesValid) {
            break;
        }
    }
    return _configIdValid && _configPropertiesValid && _configOverridesValid;
}

}  // namespace tarnwick::tools
