#pragma once

#include <string>
#include <vector>

#include "engine/reflect/json_io.h"

namespace tarnwick {

/// An authored object with its template and overrides merged in, but its values not yet read.
struct ObjectSource {
    std::string name;
    /// "rect", "active" and the other keys that belong to the object itself.
    Json settings = Json::Object();
    /// Each component's fields, under "Type" or "Type#label".
    Json::Object components;
    std::vector<ObjectSource> children;

    /// `assets` finds the templates that are used. Throws `JsonError`.
    static ObjectSource Expand(const Json& json, LinkResolver& assets);
};

}  // namespace tarnwick
