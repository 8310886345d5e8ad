#pragma once

#include <algorithm>

#include "config/tables/config_database.h"

namespace tarnwick {

/// The price of skipping an analysis that has a certain time left.
struct LaboratoryAnalysisCostData {
    int Key = 0;  ///< Seconds.
    int Value = 0;

    void Describe(Fields& fields) {
        fields.Add("Key", Key);
        fields.Add("Value", Value);
    }
};

/// The skip prices, by rising time.
class LaboratoryAnalysisCostDatabase : public SwrveConfigDatabase<LaboratoryAnalysisCostData> {
public:
    using SwrveConfigDatabase::Load;

    void Load(std::vector<LaboratoryAnalysisCostData> records) override {
        std::ranges::sort(records, {}, &LaboratoryAnalysisCostData::Key);
        SwrveConfigDatabase::Load(std::move(records));
    }

    std::string ResourceType() const override { return "LaboratoryAnalysisCost"; }
    std::string ResourceAttributeKey() const override { return "CostTimeData"; }
};

}  // namespace tarnwick
