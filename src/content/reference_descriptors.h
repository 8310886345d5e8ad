#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type_id.h"

namespace tarnwick {

/// Describes a field that names other records, of one type, by their ids.
struct IReference {
    TypeId ReferenceType;
    bool IsRequired = false;
};

/// Names one record.
struct Reference : IReference {
    std::string ReferenceId;

    static Reference Create(TypeId referenceType, bool isRequired) { return {{referenceType, isRequired}, {}}; }
};

/// Names several records, and is always required.
struct ReferenceList : IReference {
    static constexpr int DefaultMaxSize = 20;

    int MaxSize = DefaultMaxSize;
    std::vector<std::string> ReferenceIds;

    static ReferenceList Create(TypeId referenceType, int maxSize = DefaultMaxSize) {
        return {{referenceType, true}, maxSize, {}};
    }
    int Count() const { return static_cast<int>(ReferenceIds.size()); }
};

}  // namespace tarnwick
