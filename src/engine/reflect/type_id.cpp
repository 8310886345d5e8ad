/*
 * Demangles a run-time type's name on first request and caches it under a mutex.
 */
#include "engine/reflect/type_id.h"

#include <boost/core/demangle.hpp>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tarnwick {

std::string_view TypeName(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<const std::type_info*, std::string> names;

    const std::scoped_lock lock(mutex);
    const auto [entry, isNew] = names.try_emplace(&type);
    if (isNew) {
        entry->second = detail::WithoutNamespace(boost::core::demangle(type.name()));
    }
    // The view outlives the lock because map nodes never move and no entry is erased.
    return entry->second;
}

}  // namespace tarnwick
