/*
 * Gives prices, rewards and costs one view as a map from currency to amount. Prices and rewards
 * keep a list of lines and build the map anew at each call, whereas a cost holds the map itself.
 */
#include "profile/saved/currency_stack.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/reflect/fields.h"

namespace tarnwick {
namespace {

CurrencyMap ToMap(const std::vector<TransactionItemVO>& lines) {
    CurrencyMap currencies;
    for (const auto& [type, amount] : lines) {
        // A repeated currency is refused, not summed: lines of 5 and 3 for the same one throw.
        if (!currencies.emplace(type, amount).second) {
            throw std::invalid_argument(fmt::format("A price or reward names {} twice", EnumName(type)));
        }
    }
    return currencies;
}

CurrencyType FirstCurrency(const std::vector<TransactionItemVO>& lines, bool& isUnique) {
    // An empty list also counts as unique, so callers must check for `Undefined` as well.
    isUnique = lines.size() <= 1;
    return lines.empty() ? CurrencyType::Undefined : lines.front().currencyType;
}

}  // namespace

void TransactionItemVO::Describe(Fields& fields) {
    fields.Add("currencyType", currencyType);
    fields.Add("amount", amount);
}

int ICurrencyStack::AmountOf(CurrencyType type) const {
    // For a price or reward this builds the whole map, so a repeated currency throws here too,
    // whichever type is asked for.
    const CurrencyMap currencies = GetCurrencies();
    return currencies.contains(type) ? currencies.at(type) : 0;
}

void PriceData::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
    fields.Add("currencyPrices", currencyPrices);
}

CurrencyMap PriceData::GetCurrencies() const {
    return ToMap(currencyPrices);
}

CurrencyType PriceData::GetFirstOrUniqueCurrency(bool& isUnique) const {
    return FirstCurrency(currencyPrices, isUnique);
}

void RewardData::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
    fields.Add("currencyRewards", currencyRewards);
}

CurrencyMap RewardData::GetCurrencies() const {
    return ToMap(currencyRewards);
}

CurrencyType RewardData::GetFirstOrUniqueCurrency(bool& isUnique) const {
    return FirstCurrency(currencyRewards, isUnique);
}

void CostVO::Describe(Fields& fields) {
    fields.Add("Currencies", Currencies);
}

CurrencyType CostVO::GetFirstOrUniqueCurrency(bool& isUnique) const {
    // This holds even for a cost of several currencies.
    isUnique = true;
    return CurrencyType::Undefined;
}

std::shared_ptr<CostVO> CostVO::AsUniqueCurrency(CurrencyType type) const {
    // A currency that the cost does not name still gets an entry, with amount 0.
    return std::make_shared<CostVO>(type, AmountOf(type));
}

std::shared_ptr<CostVO> CostVO::Clone() const {
    auto clone = std::make_shared<CostVO>();
    // The map is copied by value, so changes to the clone leave this cost alone.
    clone->Currencies = Currencies;
    return clone;
}

}  // namespace tarnwick
