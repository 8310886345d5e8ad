/*
 * Describes the authored configuration document to the reflection layer and writes a property's
 * text into a typed field. `SetPropertyValue` offers the text to each supported type in turn, and
 * `Assign` lets only the field's own type through.
 */
#include "config/game/game_config.h"

#include "core/extensions/string_extensions.h"
#include "engine/reflect/fields.h"

namespace tarnwick {
namespace {

// False, with the member untouched, when the field is no `T` or the text did not parse.
template <class T>
bool Assign(const Field& field, const std::optional<T>& value) {
    T* member = field.As<T>();
    if (member && value) {
        *member = *value;
    }
    return member && value;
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

bool SetPropertyValue(const Field& field, const std::string& text) {
    // A field has one type, so at most one of these sets it.
    bool isSet = Assign(field, StringExtensions::TryParseInt(text));
    isSet = Assign(field, StringExtensions::TryParseFloat(text)) || isSet;
    isSet = Assign(field, StringExtensions::TryParseBool(text)) || isSet;
    // A text field takes any text, the empty one included.
    return Assign<std::string>(field, text) || isSet;
}

}  // namespace tarnwick
