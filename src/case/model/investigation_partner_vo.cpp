/*
 * Ties each field of a partner to its key in the data, so both must be renamed together.
 */
#include "case/model/investigation_partner_vo.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void InvestigationPartnerVO::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("characterName", characterName);
    fields.Add("refImage", refImage);
    fields.Add("cooldownTime", cooldownTime);
    fields.Add("numHints", numHints);
}

}  // namespace tarnwick
