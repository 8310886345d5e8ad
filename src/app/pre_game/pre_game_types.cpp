/*
 * Adds the pre-game root view, the two partner selector views and the partner database to the type
 * registry in a single call.
 */
#include "app/pre_game/pre_game_types.h"

#include "app/pre_game/pre_game_context.h"
#include "engine/reflect/type_registry.h"
#include "investigation/partners/partner_commands.h"
#include "investigation/partners/partner_entry.h"
#include "investigation/partners/partner_selector.h"

namespace tarnwick {

void RegisterPreGameTypes(TypeRegistry& types) {
    types.Add<PreGameContextView, PartnerSelectorView, PartnerSelectorElementView, InvestigationPartnerDatabase>();
}

}  // namespace tarnwick
