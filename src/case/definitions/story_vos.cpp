/*
 * Lists the serialised fields of cutscenes, chapters, traits and suspects, and tells what chapters
 * and suspects hold. A suspect offers its nested definitions through GetCaseComponentVOs, which
 * the inherited ContainsVO searches, whereas a chapter searches its cutscenes itself.
 */
#include "case/definitions/story_vos.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void CutsceneVO::Describe(Fields& fields) {
    ScriptableCaseComponentVO::Describe(fields);
    fields.Add("ProgressionWeight", ProgressionWeight);
    fields.Add("ScriptID", ScriptID);
    DescribeCost(fields);
}

void ChapterVO::Describe(Fields& fields) {
    ScriptableCaseComponentVO::Describe(fields);
    DescribeCost(fields);
    fields.Add("ChapterNumber", ChapterNumber);
    fields.Add("IsFirstChapter", IsFirstChapter);
    fields.Add("IsAdditionalInvestigation", IsAdditionalInvestigation);
    fields.Add("Cutscenes", Cutscenes);
}

// Chapters go by number alone, ignoring ShowOrderIndex and ReverseOrdering: chapter 2 comes before
// chapter 5 whatever their indexes. Against any other kind this chapter counts as greater.
std::weak_ordering ChapterVO::CompareTo(const ScriptableCaseComponentVO& other) const {
    const auto* chapter = dynamic_cast<const ChapterVO*>(&other);
    return chapter ? ChapterNumber <=> chapter->ChapterNumber : std::weak_ordering::greater;
}

// GetCaseComponentVOs is not overridden for chapters and stays empty, so the inherited search
// would find nothing.
bool ChapterVO::ContainsVO(const ScriptableCaseComponentVO& definition) const {
    return std::ranges::any_of(Cutscenes, [&](const auto& cutscene) { return cutscene.get() == &definition; });
}

void TraitVO::Describe(Fields& fields) {
    ScriptableCaseComponentVO::Describe(fields);
    fields.Add("IsImplicit", IsImplicit);
}

void SuspectVO::Describe(Fields& fields) {
    ScriptableCaseComponentVO::Describe(fields);
    fields.Add("ProfessionKey", ProfessionKey);
    fields.Add("HeightKey", HeightKey);
    fields.Add("WeightKey", WeightKey);
    fields.Add("EyeColorKey", EyeColorKey);
    fields.Add("SpeciesKey", SpeciesKey);
    fields.Add("OtherKey", OtherKey);
    fields.Add("Traits", Traits);
    fields.Add("InterrogationCutscenes", InterrogationCutscenes);
    DescribeCost(fields);
}

// Extends the base list with that of each trait, so a suspect with two traits gives 2 + 2 * 2 = 6
// references. Traits are shared objects, so disposing of a suspect disposes of their assets too.
// No trait may be null.
std::vector<IAssetDatabaseReference*> SuspectVO::GetAssetDatabaseReferences() {
    auto references = ScriptableCaseComponentVO::GetAssetDatabaseReferences();
    for (const auto& trait : Traits) {
        std::ranges::copy(trait->GetAssetDatabaseReferences(), std::back_inserter(references));
    }
    return references;
}

// Traits come first, then interrogations, each in authored order.
CaseComponentVOs SuspectVO::GetCaseComponentVOs() const {
    CaseComponentVOs nested(Traits.begin(), Traits.end());
    nested.insert(nested.end(), InterrogationCutscenes.begin(), InterrogationCutscenes.end());
    return nested;
}

}  // namespace tarnwick
