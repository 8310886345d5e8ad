/*
 * Declares the single entry point that registers the dialog types.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterDialogTypes(TypeRegistry& types);

}  // namespace tarnwick
