#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/json.h"

namespace tarnwick {

/// One element for each value, named after its kind: `<object><string name="Id">a</string></object>`.
std::string ToXml(const Json& value);

/// Reads what `ToXml` writes. Throws `JsonError` for anything else.
Json ParseXml(std::string_view text);

}  // namespace tarnwick
