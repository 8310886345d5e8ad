/*
 * Looks up a key in a JSON object and turns its value into text or a C++ type. Both forms of `Get`
 * deal with null first, so `Convert` handles only real values: it bridges booleans and numbers
 * itself and leaves the rest to `FromJson`.
 */
#include "core/extensions/dictionary_extensions.h"

#include <cmath>
#include <limits>

#include "engine/reflect/codec.h"

namespace tarnwick::DictionaryExtension {
namespace {

template <class T>
T Convert(const Json& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (value.IsBool()) {
            return static_cast<T>(value.AsBool());
        }
    }
    if constexpr (std::same_as<T, bool>) {
        if (value.IsNumber()) {
            return value.AsDouble() != 0;
        }
    } else if constexpr (std::integral<T>) {
        if (value.IsNumber()) {
            // Rounding precedes the range check, so -0.4 becomes zero and fits an unsigned type.
            // The check must precede the cast, which is undefined for a double out of range.
            const double rounded = std::nearbyint(value.AsDouble());
            if (rounded < std::numeric_limits<T>::min() || rounded > std::numeric_limits<T>::max()) {
                throw value.Mismatch("a number within 32 bits");
            }
            return static_cast<T>(rounded);
        }
    }
    return FromJson<T>(value);
}

}  // namespace

std::optional<std::string> Get(const Json& dictionary, std::string_view key) {
    const Json& value = dictionary[key];
    return value.IsNull() ? std::nullopt : std::optional(value.ToString());
}

template <class T>
T Get(const Json& dictionary, std::string_view key) {
    const Json& value = dictionary[key];
    return value.IsNull() ? T() : Convert<T>(value);
}

// The template's body is visible only here, so a type missing from this list fails to link
// elsewhere.
template bool Get<bool>(const Json&, std::string_view);
template int Get<int>(const Json&, std::string_view);
template std::uint32_t Get<std::uint32_t>(const Json&, std::string_view);
template float Get<float>(const Json&, std::string_view);
template std::vector<std::string> Get<std::vector<std::string>>(const Json&, std::string_view);
template Json::Array Get<Json::Array>(const Json&, std::string_view);

}  // namespace tarnwick::DictionaryExtension
