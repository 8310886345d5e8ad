#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/fields.h"

namespace tarnwick {

/// Which bundles need which, as recorded when they were built.
struct BundleManifest {
    /// By bundle id: all that it needs, directly or not.
    std::map<std::string, std::vector<std::string>> Dependencies;

    void Describe(Fields& fields) { fields.Add("Dependencies", Dependencies); }
};

}  // namespace tarnwick
