/*
 * Adds the case definitions, the case list provider and the case structure to the type registry it
 * is given.
 */
#include "case/case_types.h"

#include "case/definitions/case_definitions.h"
#include "case/model/cases_database.h"
#include "case/progression/case_structure.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {

void RegisterCaseTypes(TypeRegistry& types) {
    types.Add<CaseDefinitions, CaseListProvider, CaseStructure>();
}

}  // namespace tarnwick
