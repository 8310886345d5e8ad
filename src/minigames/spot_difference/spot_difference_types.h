/*
 * Declares the two functions that register this mode's types and bindables.
 */
#pragma once

namespace tarnwick {

class BindableTypes;
class TypeRegistry;

void RegisterSpotTheDifferenceTypes(TypeRegistry& types);
void RegisterSpotTheDifferenceBindables(BindableTypes& types);

}  // namespace tarnwick
