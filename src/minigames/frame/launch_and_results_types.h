#pragma once

namespace tarnwick {

class BindableTypes;
class TypeRegistry;

// What comes before and after a game: the pre-game screen, the ready prompt and the results.
void RegisterLaunchAndResultsTypes(TypeRegistry& types);
void RegisterLaunchAndResultsBindables(BindableTypes& types);

}  // namespace tarnwick
