/*
 * Lets a caller register the kit's types without including the widgets' headers.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterUiKitTypes(TypeRegistry& types);

}  // namespace tarnwick
