#include "config/game/game_config.h"

#include "core/extensions/string_extensions.h"
#include "engine/reflect/fields.h"

namespace tarnwick {
namespace {

template <class T>
void Assign(const Field& field, const std::optional<T>& value) {
    if (T* member = field.As<T>(); member && value) {
        *member = *value;
    }
}

}  // namespace

void GameConfigOverride::Describe(Fields& fields) {
    fields.Add("PrimaryTag", PrimaryTag).Required();
    fields.Add("SecondaryTag", SecondaryTag).Required();
    fields.Add("Value", Value);
}

void GameConfigProperty::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Type", Type);
    fields.Add("Value", Value);
    fields.Add("Overrides", Overrides);
}

void GameConfig::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("ConfigProperties", ConfigProperties);
}

void SetPropertyValue(const Field& field, const std::string& text) {
    Assign(field, StringExtensions::TryParseInt(text));
    Assign(field, StringExtensions::TryParseFloat(text));
    Assign(field, StringExtensions::TryParseBool(text));
    Assign<std::string>(field, text);
}

}  // namespace tarnwick
