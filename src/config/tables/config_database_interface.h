#pragma once

#include <string>
#include <vector>

namespace tarnwick {

/// A small tuning table, authored as a JSON array of records.
template <class T>
class IConfigDatabase {
public:
    virtual ~IConfigDatabase() = default;

    /// Empty until it is loaded.
    virtual const std::vector<T>& Data() const = 0;
    virtual bool IsLoaded() const = 0;
    /// Throws, and changes nothing, unless the text is an array of `T`.
    virtual void Load(const std::string& json) = 0;
    virtual void Load(std::vector<T> records) = 0;
};

}  // namespace tarnwick
