#pragma once

#include <string_view>

namespace tarnwick {

/// Whether a name that came from a manifest or a catalogue can be joined to a folder and stay inside it: it is
/// relative, has no ".." segment and no NUL character. Sub-folders are fine.
bool StaysInsideFolder(std::string_view name);

}  // namespace tarnwick
