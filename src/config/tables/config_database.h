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

    void Load(const std::string& json) override {
        auto records = TarnwickJsonAdapter().JsonDecode<std::optional<std::vector<T>>>(json);
        if (!records) {
            throw JsonError("the table is not an array of its records");
        }
        Load(*std::move(records));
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
