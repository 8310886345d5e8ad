/*
 * Names the fields of the dusting records for reflection. Nested records are described by their
 * own `Describe`, so reading a `DustingData` goes from the record through its offsets down to the
 * `X` and `Y` of a position.
 */
#include "config/tables/dusting_data.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void PositionVector::Describe(Fields& fields) {
    fields.Add("X", X);
    fields.Add("Y", Y);
}

void DustingTransformScale::Describe(Fields& fields) {
    fields.Add("ClueScale", ClueScale);
    fields.Add("CoverScale", CoverScale);
}

void DustingTransfromPositionOffset::Describe(Fields& fields) {
    fields.Add("CluePositionOffset", CluePositionOffset);
    fields.Add("CoverPositionOffset", CoverPositionOffset);
}

void DustingData::Describe(Fields& fields) {
    fields.Add("Key", Key);
    fields.Add("Scales", Scales);
    fields.Add("PositionOffsets", PositionOffsets);
    fields.Add("SizeMatch", SizeMatch);
    fields.Add("CompletionPercentage", CompletionPercentage);
    fields.Add("BrushScale", BrushScale);
}

}  // namespace tarnwick
