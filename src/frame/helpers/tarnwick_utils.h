#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/fields.h"

namespace tarnwick {

namespace TarnwickUtils {

/// The text with "?" for each character outside ASCII.
std::string ToAscii(std::string_view text);
/// The MD5 digest of the text as ASCII, in upper-case hexadecimal.
std::string CreateMD5(std::string_view input);
float GetDeviceDiagonalSizeInInches();
/// No platform that the game runs on withholds a permission that it needs.
inline bool HasGrantedAllPermissions() {
    return true;
}

}  // namespace TarnwickUtils

/// Booleans in the preferences, as 1 and 0.
namespace PlayerPrefsUtils {

void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool defaultValue = false);

}  // namespace PlayerPrefsUtils

/// The value at a path of field names such as "A.B.C": `GetPropValue(Fields::Of(config), name)`. Null if there is none.
Json GetPropValue(const Fields& fields, std::string_view path);

}  // namespace tarnwick
