#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// Where a document comes from, which decides what becomes of a value that its member cannot hold. A document is
/// authored unless its reader names it a player's copy.
enum class JsonSource {
    /// Written by the game, on the device or at the gateway, for a player. A number beyond what its member holds,
    /// an infinity among them, is read as the nearest that it holds, a fraction in an integer toward zero, and a
    /// value that is none of its enumeration's leaves the member as it was: the rest of the player's progress stays
    /// in play.
    PlayerCopy,
    /// Written by hand or by the tools: such a value, a number that is none of its enumeration's among them, is an
    /// error that names it and reaches the reader of the document.
    Authored,
};

/// How records are written as JSON and read back. One list of fields serves every dialect.
struct JsonDialect {
    bool Indented = false;
    /// Writes "$type" where a record's type differs from the declared one.
    bool TypeNames = false;
    /// Writes "$type" on every record and collection, with a list's items in "$values".
    bool AllTypeNames = false;
    /// Keys maps by an enumeration's numbers instead of its names. Reading accepts both.
    bool EnumKeysAsNumbers = false;
    bool OmitEmptyCollections = false;
    /// Treats every field as if it were marked `OmitDefault`.
    bool OmitDefaults = false;
    /// Nulls are not written, and a null that is read leaves its field alone.
    bool IgnoreNulls = false;
    /// A key that matches no field exactly may match one in another letter case.
    bool IgnoreCase = false;
    JsonSource Source = JsonSource::Authored;
    /// For files that name every key they hold: an unknown key is an error, and so is a `Ref` left unset unless it is
    /// `Optional`.
    bool Strict = false;
    /// Gives the key under which a field is stored, where that is not its name.
    std::string (*RenameKey)(std::string_view name) = nullptr;
};

/// The dialect of scenes, templates and data assets.
inline constexpr JsonDialect kAuthoredDialect{.TypeNames = true, .IgnoreCase = true, .Strict = true};

}  // namespace tarnwick
