#pragma once

#include "core/serialization/json_adapter.h"

namespace tarnwick {

/// The member rules of the game's own files: enumeration keys are numbers, and empty collections are left out.
/// Tables and configurations are authored, so a number that their member cannot hold is an error.
inline constexpr JsonDialect kAuthoredTablesResolver{
    .EnumKeysAsNumbers = true, .OmitEmptyCollections = true, .Source = JsonSource::Authored};

/// The same rules for what the game keeps of a player, whose values load within range rather than as damage.
inline constexpr JsonDialect kPlayerCopyResolver{
    .EnumKeysAsNumbers = true, .OmitEmptyCollections = true, .Source = JsonSource::PlayerCopy};

/// Reads and writes the game's own files: indented, with type names only where they are needed.
class TarnwickJsonAdapter : public IJsonSerializationAdapter {
public:
    /// `resolver` holds the member rules; older profiles are read with one that renames their keys.
    explicit TarnwickJsonAdapter(const JsonDialect& resolver = kAuthoredTablesResolver) : _settings(resolver) {
        _settings.Indented = true;
        _settings.TypeNames = true;
    }

private:
    JsonDialect Dialect() const override { return _settings; }

    JsonDialect _settings;
};

}  // namespace tarnwick
