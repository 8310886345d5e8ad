/*
 * Lists the serialised fields of case definitions, orders them for display and gathers their asset
 * references. GetAssetDatabaseReferences is the virtual hook: the sprite payloads and Dispose both
 * walk what the most derived class returns, so an override decides which assets they reach. The
 * pointers lead into the definition itself and hold only while it lives.
 */
#include "case/definitions/case_component_vo.h"

#include "content/cached_asset_loader.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/names.h"
#include "frame/file_utils.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {
namespace {

bool IsIncludedInTheGame(const IAssetDatabaseReference& reference) {
    const std::string_view prefix = FileUtils::IncludedBundlesPrefix;
    // substr clamps its length, so a bundle name shorter than the prefix is compared whole and
    // does not throw.
    return detail::SameName(std::string_view(reference.BundleName).substr(0, prefix.size()), prefix);
}

}  // namespace

void ScriptableCaseComponentVO::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("NameKey", NameKey);
    fields.Add("DescriptionKey", DescriptionKey);
    fields.Add("Sprite", Sprite);
    fields.Add("IconSprite", IconSprite);
    fields.Add("ShowOrderIndex", ShowOrderIndex);
}

// With indexes 2 and 5 the first sorts ahead; under ReverseOrdering the operands swap, 5 <=> 2 is
// greater, and the 5 comes first. Only this object's ReverseOrdering is asked, so both sides
// should be of one kind.
std::weak_ordering ScriptableCaseComponentVO::CompareTo(const ScriptableCaseComponentVO& other) const {
    return ReverseOrdering() ? other.ShowOrderIndex <=> ShowOrderIndex : ShowOrderIndex <=> other.ShowOrderIndex;
}

std::vector<IAssetDatabaseReference*> ScriptableCaseComponentVO::GetAssetDatabaseReferences() {
    return {&Sprite, &IconSprite};
}

SpritePayloads ScriptableCaseComponentVO::GetLoadCachedSpritePayloads(bool includedAssetsOnly) {
    SpritePayloads payloads;
    for (const IAssetDatabaseReference* reference : GetAssetDatabaseReferences()) {
        // The list can also hold references to prefabs; those that are not a SpriteReference cast
        // to null and are passed over.
        const auto* sprite = dynamic_cast<const SpriteReference*>(reference);
        if (sprite && sprite->IsValid() && (!includedAssetsOnly || IsIncludedInTheGame(*sprite))) {
            payloads.emplace_back(*sprite);
        }
    }
    return payloads;
}

void ScriptableCaseComponentVO::Dispose() {
    for (IAssetDatabaseReference* reference : GetAssetDatabaseReferences()) {
        reference->Dispose();
    }
}

// Looks one level deep and by address. Exclusive components are not searched, so a clue does not
// contain its own cutscenes.
bool ScriptableEnclosingCaseComponentVO::ContainsVO(const ScriptableCaseComponentVO& definition) const {
    return std::ranges::any_of(GetCaseComponentVOs(), [&](const auto& nested) { return nested.get() == &definition; });
}

// Stands apart from the Describe chain because _cost is private here; a costing class calls it
// from its own Describe.
void ICosting::DescribeCost(Fields& fields) {
    fields.Add("CostVO", _cost);
}

void CaseVO::Describe(Fields& fields) {
    ScriptableCaseComponentVO::Describe(fields);
    fields.Add("Version", Version);
    DescribeCost(fields);
    fields.Add("AssetPrefix", AssetPrefix);
    fields.Add("BundleName", BundleName);
    fields.Add("CaseNumber", CaseNumber);
    fields.Add("CaseStructurePrefab", CaseStructurePrefab);
    fields.Add("MaxStars", MaxStars);
    fields.Add("InitialState", InitialState);
    fields.Add("HasGateLock", HasGateLock);
    fields.Add("CrimeDescriptionKey", CrimeDescriptionKey);
    fields.Add("LocationNameKey", LocationNameKey);
}

// Replaces the base list instead of extending it, so the two sprites have to be named again.
std::vector<IAssetDatabaseReference*> CaseVO::GetAssetDatabaseReferences() {
    return {&Sprite, &IconSprite, &CaseStructurePrefab};
}

}  // namespace tarnwick
