/*
 * Turns an enumeration's numbers into names and back by searching its entries in the order listed,
 * so that of two names with one number the first is written.
 */
#include "engine/reflect/enum_names.h"

#include <algorithm>

#include "engine/reflect/names.h"

namespace tarnwick {

std::string EnumNames::NameOf(std::int64_t number) const {
    const auto entry = std::ranges::find(_entries, number, &Entry::Number);
    return entry == _entries.end() ? std::to_string(number) : std::string(entry->Name);
}

std::optional<std::int64_t> EnumNames::Parse(std::string_view text) const {
    // The exact spelling is tried first, so names that differ only in letter case keep their own
    // numbers.
    auto entry = std::ranges::find(_entries, text, &Entry::Name);
    if (entry == _entries.end()) {
        entry = std::ranges::find_if(_entries, [&](const Entry& other) { return detail::SameName(other.Name, text); });
    }
    return entry == _entries.end() ? detail::ParseWhole<std::int64_t>(text) : entry->Number;
}

const EnumNames& EnumNames::None() {
    static const EnumNames none;
    return none;
}

// From "None, Bronze" this takes "None" and leaves ", Bronze" for the next call.
void EnumNames::AddNext(std::string_view& remainingNames, std::int64_t number) {
    remainingNames.remove_prefix(remainingNames.find_first_not_of(", "));
    const std::string_view name = remainingNames.substr(0, remainingNames.find_first_of(", "));
    remainingNames.remove_prefix(name.size());
    _entries.push_back({name, number});
}

}  // namespace tarnwick
