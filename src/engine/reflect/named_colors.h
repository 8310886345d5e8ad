#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace tarnwick {

/// Where a colour that data gives by name is looked up. The theme installs itself in the run's instance.
struct NamedColors {
    std::function<std::optional<Color>(std::string_view name)> Find;
};

}  // namespace tarnwick
