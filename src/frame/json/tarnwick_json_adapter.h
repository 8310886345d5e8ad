#pragma once

#include "core/serialization/json_adapter.h"

namespace tarnwick {

/// The member rules of the game's own files: enumeration keys are numbers, and empty collections are left out.
inline constexpr JsonDialect kTarnwickResolver{.EnumKeysAsNumbers = true, .OmitEmptyCollections = true};

/// Reads and writes the game's own files: indented, with type names only where they are needed.
class TarnwickJsonAdapter : public IJsonSerializationAdapter {
public:
    /// `resolver` holds the member rules; older profiles are read with one that renames their keys.
    explicit TarnwickJsonAdapter(const JsonDialect& resolver = kTarnwickResolver) : _settings(resolver) {
        _settings.Indented = true;
        _settings.TypeNames = true;
    }

private:
    JsonDialect Dialect() const override { return _settings; }

    JsonDialect _settings;
};

}  // namespace tarnwick
