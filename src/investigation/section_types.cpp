/*
 * Registers the view classes of these sections, and one data source, with the engine's type
 * registry, grouped by the area they belong to. The full headers are needed only here, since the
 * matching header merely forward-declares the registry and so spares its callers these
 * dependencies.
 */
#include "investigation/section_types.h"

#include "engine/reflect/type_registry.h"
#include "investigation/forensic_kit/forensic_kit.h"
#include "investigation/laboratory/analyze_popup.h"
#include "investigation/laboratory/laboratory_card.h"
#include "investigation/laboratory/laboratory_section.h"
#include "investigation/suspects/accusation_stamp.h"
#include "investigation/suspects/suspect_card.h"
#include "investigation/suspects/suspect_list.h"
#include "investigation/suspects/suspect_profile.h"
#include "investigation/suspects/suspect_section.h"
#include "investigation/traits/trait_list.h"
#include "investigation/traits/trait_list_element.h"
#include "investigation/traits/trait_popup.h"

namespace tarnwick {

void RegisterSectionTypes(TypeRegistry& types) {
    types.Add<ForensicKitSectionView, ForensicKitListView, ForensicKitListElementView>();
    types.Add<LaboratorySectionView, LaboratoryListView, LaboratoryListElementView>();
    types.Add<AnalyzePopupView, AnalyzePopupButtonView>();
    types.Add<SuspectSectionView, SuspectListView, SuspectView, SuspectProfileView, AccusationStampView>();
    // The trait list's data source is registered together with the views of that list and its
    // elements.
    types.Add<SuspectTraitListDataSource, SuspectTraitListView, SuspectTraitListElementView, TraitMatchFeedbackView>();
    types.Add<TraitPopupView, TraitButtonView>();
}

}  // namespace tarnwick
