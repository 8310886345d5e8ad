#pragma once

#include "config/remote/swrve_resources.h"
#include "config/static_data/database.h"
#include "di/inject.h"

namespace tarnwick {

class AbstractLogger;

/// Applies remote attributes to the components of one database.
class SwrveAttributesDatabaseUpdater {
public:
    explicit SwrveAttributesDatabaseUpdater(const EntityDatabase& db) : _db(db) {}

    void Init(std::shared_ptr<AbstractLogger> logger) { _logger = std::move(logger); }
    /// There is no feed of resources to take attributes from.
    void UpdateWithSwrveResources(const std::string& /*resourceType*/) {}
    /// Sets the field at a path such as "entity/component/currencyPrices/0/amount". A path that leads nowhere, or a
    /// value that does not fit, changes nothing.
    void ApplyAttribute(const std::string& path, const std::string& value) const;

    bool ResourcesAvailable = false;

private:
    const EntityDatabase& _db;
    std::shared_ptr<AbstractLogger> _logger;
};

/// The base of the game's static-data databases, which add little more than their resource type:
/// `GiftDatabase() : SwrveDatabase(SwrveResourceType::Gift) {}`.
template <class DataT>
class SwrveDatabase : public Database<DataT>, public Injectable, public ISwrveResourceReceiver, public ISwrveDatabase {
public:
    void PostConstruct() override { _updater.Init(_logger.Shared()); }
    std::string ResourceType() const override { return _resourceType; }

    void Load(const StaticDB& staticDB) override {
        Database<DataT>::Load(staticDB);
        ApplyOverrides();
    }

    void OnSwrveResourcesUpdated() override {
        _updater.ResourcesAvailable = true;
        ApplyOverrides();
    }

protected:
    explicit SwrveDatabase(std::string resourceType) : _resourceType(std::move(resourceType)) {}

    Inject<AbstractLogger> _logger{this};

private:
    void ApplyOverrides() {
        if (this->IsLoaded() && _updater.ResourcesAvailable) {
            _updater.UpdateWithSwrveResources(_resourceType);
        }
    }

    std::string _resourceType;
    SwrveAttributesDatabaseUpdater _updater{*this};
};

}  // namespace tarnwick
