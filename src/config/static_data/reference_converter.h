#pragma once

#include "content/reference_descriptors.h"
#include "engine/reflect/codec.h"

// A component that refers to other entities stores only their ids; the rest of a reference is set by its owner.
namespace tarnwick {

template <>
struct Codec<Reference> {
    static void Read(Reference& reference, const Json& json, JsonReader& reader) {
        reader.Read(reference.ReferenceId, json);
    }
    static Json Write(const Reference& reference, JsonWriter& writer) { return writer.Write(reference.ReferenceId); }
};

template <>
struct Codec<ReferenceList> {
    static void Read(ReferenceList& references, const Json& json, JsonReader& reader) {
        reader.Read(references.ReferenceIds, json);
    }
    static Json Write(const ReferenceList& references, JsonWriter& writer) {
        return writer.Write(references.ReferenceIds);
    }
};

}  // namespace tarnwick
