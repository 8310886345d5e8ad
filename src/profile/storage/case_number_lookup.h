#pragma once

#include <optional>
#include <string>

namespace tarnwick {

/// The number of a case by its id. A case's inventory entries are numbered after it, so a save can name them.
class ICaseNumberLookup {
public:
    virtual ~ICaseNumberLookup() = default;

    /// Empty for a case that is not defined.
    virtual std::optional<int> CaseNumberOf(const std::string& caseId) const = 0;
};

}  // namespace tarnwick
