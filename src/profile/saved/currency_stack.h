#pragma once

#include <memory>
#include <vector>

#include "config/static_data/entity.h"
#include "engine/reflect/ordered_map.h"
#include "engine/scene/asset.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

using CurrencyMap = OrderedMap<CurrencyType, int>;

/// One line of a price or a reward.
struct TransactionItemVO {
    CurrencyType currencyType = CurrencyType::Soft;
    int amount = 0;

    void Describe(Fields& fields);
};

/// Amounts of several currencies that are paid or granted together.
class ICurrencyStack {
public:
    virtual ~ICurrencyStack() = default;

    /// In the record's order. Throws if the record names a currency twice.
    virtual CurrencyMap GetCurrencies() const = 0;
    /// `Undefined` for a record without lines.
    virtual CurrencyType GetFirstOrUniqueCurrency(bool& isUnique) const = 0;

    /// 0 for a currency that it does not name.
    int AmountOf(CurrencyType type) const;
};

/// What an entity of the static data costs.
class PriceData : public ComponentBase, public ICurrencyStack {
public:
    explicit PriceData(std::vector<TransactionItemVO> lines = {}) : currencyPrices(std::move(lines)) {}

    void Describe(Fields& fields) override;
    CurrencyMap GetCurrencies() const override;
    CurrencyType GetFirstOrUniqueCurrency(bool& isUnique) const override;

    std::vector<TransactionItemVO> currencyPrices;
};

/// What an entity of the static data, or a step of a case, grants.
class RewardData : public ComponentBase, public ICurrencyStack {
public:
    explicit RewardData(std::vector<TransactionItemVO> lines = {}) : currencyRewards(std::move(lines)) {}

    void Describe(Fields& fields) override;
    CurrencyMap GetCurrencies() const override;
    CurrencyType GetFirstOrUniqueCurrency(bool& isUnique) const override;

    std::vector<TransactionItemVO> currencyRewards;
};

/// The authored price of an action: `{"Currencies": {"Stars": 1}}`.
class CostVO : public Asset, public ICurrencyStack {
public:
    CostVO() = default;
    CostVO(CurrencyType type, int amount) : Currencies{{type, amount}} {}

    void Describe(Fields& fields) override;
    CurrencyMap GetCurrencies() const override { return Currencies; }
    /// A cost has no leading currency: always `Undefined`.
    CurrencyType GetFirstOrUniqueCurrency(bool& isUnique) const override;

    /// A cost of only this currency's share.
    std::shared_ptr<CostVO> AsUniqueCurrency(CurrencyType type) const;
    std::shared_ptr<CostVO> Clone() const;

    CurrencyMap Currencies;
};

}  // namespace tarnwick
