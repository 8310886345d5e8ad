#pragma once

#include "config/remote/swrve_resources.h"
#include "config/tables/config_database_interface.h"
#include "frame/json/tarnwick_json_adapter.h"

namespace tarnwick {

/// Holds a table as it was authored.
template <class T>
class ConfigDatabase : public IConfigDatabase<T> {
public:
    const std::vector<T>& Data() const override { return _data; }
    bool IsLoaded() const override { return _isLoaded; }

    /// Throws `JsonError`, which names the place, and keeps the records that it had.
    void Load(const std::string& json) override {
        const Json table = Json::Parse(json);
        if (!table.IsArray()) {
            throw JsonError("the table is not an array of its records");
        }
        Load(FromJson<std::vector<T>>(table, kAuthoredTablesResolver));
    }

    void Load(std::vector<T> records) override {
        _data = std::move(records);
        _isLoaded = true;
    }

private:
    std::vector<T> _data;
    bool _isLoaded = false;
};

/// A table with a step after each load at which remote resources could override it.
template <class TValue>
class SwrveConfigDatabase : public ConfigDatabase<TValue>, public ISwrveResourceReceiver, public ISwrveDatabase {
public:
    using ConfigDatabase<TValue>::Load;

    void Load(const std::string& json) override {
        ConfigDatabase<TValue>::Load(json);
        if (_swrveResourcesAvailable) {
            UpdateWithSwrveResources(ResourceType());
        }
    }

    void OnSwrveResourcesUpdated() override {
        _swrveResourcesAvailable = true;
        UpdateWithSwrveResources(ResourceType());
    }

    virtual std::string ResourceAttributeKey() const = 0;

protected:
    virtual void UpdateWithSwrveResources(const std::string& /*resourceType*/) {}

private:
    bool _swrveResourcesAvailable = false;
};

}  // namespace tarnwick
