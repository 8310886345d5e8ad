/*
 * Enums for the case screen and the saga map, each with its names registered.
 */
#pragma once

#include "engine/reflect/enum_names.h"
#include "profile/saved/case_enums.h"

namespace tarnwick {

/// The sections of the case screen.
enum class MainMenuSectionEnum { CrimeScenes, ForensicKit, Laboratory, Suspects, Map, None };
// Repeats the enumerators, so a new one belongs in both lists.
TARNWICK_ENUM(MainMenuSectionEnum, CrimeScenes, ForensicKit, Laboratory, Suspects, Map, None);

enum class SagaMapState { Default, GoToNextCase };
TARNWICK_ENUM(SagaMapState, Default, GoToNextCase);

}  // namespace tarnwick
