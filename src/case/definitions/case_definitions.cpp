/*
 * Reads one case's definitions from JSON, section by section, into a single map keyed by id. Each
 * entry passes through Define, which reads it with this object as the link resolver, so ids inside
 * it are looked up by FindAsset among the definitions stored so far.
 */
#include "case/definitions/case_definitions.h"

#include "case/definitions/evidence_vos.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

template <class TVO>
void CaseDefinitions::DescribeSection(Fields& fields, std::string_view name) {
    const auto read = [](CaseDefinitions& self, const Json& section) {
        JsonReader().ReadMembers(
            section, [&](const std::string& id, const Json& json) { self.Define(id, std::make_shared<TVO>(), json); });
    };
    // The getter gives an empty Json, so the definitions are read through this property but not
    // written back.
    fields.Property(
        name, this, [](const CaseDefinitions&) { return Json(); }, read);
}

void CaseDefinitions::Describe(Fields& fields) {
    // Define copies this name into references while the sections are read, so it must be known
    // before them.
    fields.Add("BundleName", _bundleName).ReadFirst();
    // What others refer to is listed first: cutscenes before chapters, traits before suspects,
    // clues before crime scenes.
    DescribeSection<CutsceneVO>(fields, "Cutscenes");
    DescribeSection<ChapterVO>(fields, "Chapters");
    DescribeSection<TraitVO>(fields, "Traits");
    DescribeSection<SuspectVO>(fields, "Suspects");
    DescribeSection<LaboratoryClueVO>(fields, "LaboratoryClues");
    DescribeSection<ForensicsClueVO>(fields, "ForensicsClues");
    DescribeSection<CrimeSceneVO>(fields, "CrimeScenes");
}

bool CaseDefinitions::FindAsset(std::string_view id, FunctionRef<bool(const std::shared_ptr<Record>&)> take) {
    const auto* definition = _definitions.Find(id);
    return definition && take(*definition);
}

void CaseDefinitions::Define(const std::string& id, const std::shared_ptr<ScriptableCaseComponentVO>& definition,
                             const Json& json) {
    definition->Id = id;
    JsonReader(kAuthoredDialect, this).Read(*definition, json);
    for (IAssetDatabaseReference* reference : definition->GetAssetDatabaseReferences()) {
        // A reference that names its own bundle keeps it; only a valid one without a bundle takes
        // the case's.
        if (reference->IsValid() && reference->BundleName.empty()) {
            reference->BundleName = _bundleName;
        }
    }
    // Ids are unique across all kinds, so a trait and a cutscene cannot share one.
    if (!_definitions.emplace(id, definition).second) {
        throw JsonError("another definition of the case has this id");
    }
}

}  // namespace tarnwick
