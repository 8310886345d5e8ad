#pragma once

#include "case/model/case_model_interface.h"
#include "case/tasks/task_model.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {

/// What the task refers to, or null if that is not a `TModel`.
template <class TModel>
std::shared_ptr<TModel> SubjectOf(const TaskModel& task) {
    return std::dynamic_pointer_cast<TModel>(task.ReferenceObject);
}

inline int StarCostOf(const ICosting& definition) {
    const auto cost = definition.GetCostVO();
    return cost ? cost->AmountOf(CurrencyType::Stars) : 0;
}

}  // namespace tarnwick
