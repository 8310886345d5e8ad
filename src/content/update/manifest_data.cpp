/*
 * Registers the asset map under `Content`, the name its serialized form uses.
 */
#include "content/update/manifest_data.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void ManifestData::Describe(Fields& fields) {
    fields.Add("Content", Content);
}

}  // namespace tarnwick
