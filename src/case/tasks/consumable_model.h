#pragma once

#include <memory>

#include "case/definitions/case_component_vo.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

/// An energy pack that a task of the tracker sells for stars.
class IConsumableModel : public ICosting {
public:
    virtual CurrencyType ConsumableType() const = 0;
};

/// One of the three energy packs, with its price.
class ConsumableModel : public IConsumableModel {
public:
    ConsumableModel(CurrencyType consumableType, std::shared_ptr<CostVO> cost) : _consumableType(consumableType) {
        ICosting::SetCostVO(std::move(cost));
    }

    CurrencyType ConsumableType() const override { return _consumableType; }

private:
    CurrencyType _consumableType;
};

}  // namespace tarnwick
