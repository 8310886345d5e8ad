/*
 * Registers a daily reward's sequence number after the base class's own fields.
 */
#include "economy/rewards/reward_tables.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void DailyRewardData::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
    fields.Add("sequenceNb", sequenceNb);
}

}  // namespace tarnwick
