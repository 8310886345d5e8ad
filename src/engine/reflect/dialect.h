#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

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
    /// For hand-written files: an unknown key is an error, and so is a `Ref` left unset unless it is `Optional`, an
    /// integer beyond what its member holds or a fraction where an integer belongs. Otherwise such a number is read as
    /// the nearest that the member holds, a fraction toward zero.
    bool Strict = false;
    /// Gives the key under which a field is stored, where that is not its name.
    std::string (*RenameKey)(std::string_view name) = nullptr;
};

/// The dialect of scenes, templates and data assets.
inline constexpr JsonDialect kAuthoredDialect{.TypeNames = true, .IgnoreCase = true, .Strict = true};

}  // namespace tarnwick
