#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/enum_names.h"
#include "frame/logging/abstract_logger.h"
#include "onboarding/onboarding_mediator.h"

namespace tarnwick {

/// The line with which a step's sub-step handler starts a sub-step, such as
/// "Tutorial - TabletProgress - TaskListIntroduction".
template <NamedEnum SubStep>
void LogSubStep(OnboardingMediator& mediator, std::string_view handler, SubStep subStep) {
    mediator.Logger().LogInfo("Tutorial - {} - {}", handler,
                              EnumNames::Of<SubStep>().NameOf(static_cast<std::int64_t>(subStep)));
}

}  // namespace tarnwick
