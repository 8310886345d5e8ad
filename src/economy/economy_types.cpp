#include "economy/economy_types.h"

#include "economy/currency/currency_stack.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {

void RegisterEconomyTypes(TypeRegistry& types) {
    types.Add<CostVO, PriceData, RewardData>();
}

}  // namespace tarnwick
