#pragma once

#include <compare>
#include <memory>
#include <string>
#include <vector>

#include "case/case_enums.h"
#include "content/asset_references.h"

namespace tarnwick {

class CostVO;
class ScriptableCaseComponentVO;
template <class TAsset>
struct LoadCachedAssetPayload;

using CaseComponentVOs = std::vector<std::shared_ptr<ScriptableCaseComponentVO>>;

/// The authored half of anything that the player discovers in a case. There is one object for each id, shared by
/// all who name it, so definitions are compared by address.
class ScriptableCaseComponentVO : public Record {
public:
    /// Unique within its case: the key of the component's progress, timer and popups.
    std::string Id;
    std::string NameKey;
    std::string DescriptionKey;
    SpriteReference Sprite;
    SpriteReference IconSprite;
    int ShowOrderIndex = 0;

    void Describe(Fields& fields) override;

    /// The order of display among definitions of one kind.
    virtual std::weak_ordering CompareTo(const ScriptableCaseComponentVO& other) const;
    virtual bool ReverseOrdering() const { return false; }

    virtual std::vector<IAssetDatabaseReference*> GetAssetDatabaseReferences();
    std::vector<LoadCachedAssetPayload<tarnwick::Sprite>> GetLoadCachedSpritePayloads(bool includedAssetsOnly = false);
    /// Lets go of the loaded assets.
    void Dispose();
};

/// A definition that holds others.
class ScriptableEnclosingCaseComponentVO : public ScriptableCaseComponentVO {
public:
    /// Those that are also components of the case in their own right.
    virtual CaseComponentVOs GetCaseComponentVOs() const { return {}; }
    /// Those that exist only inside this one.
    virtual CaseComponentVOs GetExclusiveComponentVOs() const { return {}; }
    virtual bool ContainsVO(const ScriptableCaseComponentVO& definition) const;
};

/// A definition whose action has a price. One that is not authored is null until the defaults are filled in.
class ICosting {
public:
    virtual ~ICosting() = default;

    virtual std::shared_ptr<CostVO> GetCostVO() const { return _cost; }
    virtual void SetCostVO(std::shared_ptr<CostVO> cost) { _cost = std::move(cost); }

protected:
    void DescribeCost(Fields& fields);

private:
    std::shared_ptr<CostVO> _cost;
};

/// What is known of a case while it is closed. Its cost is that of unlocking it.
class CaseVO : public ScriptableCaseComponentVO, public ICosting {
public:
    /// Progress that was saved with another version is reset.
    int Version = 0;
    /// Names the case's dialog scripts and texts.
    std::string AssetPrefix;
    /// "folder/name"
    std::string BundleName;
    int CaseNumber = 0;
    GameObjectReference CaseStructurePrefab;
    int MaxStars = 0;
    CaseComponentState InitialState = CaseComponentState::Unknown;
    bool HasGateLock = false;
    std::string CrimeDescriptionKey = "[[Crime Description]]";
    std::string LocationNameKey = "[[Location]]";

    void Describe(Fields& fields) override;
    std::vector<IAssetDatabaseReference*> GetAssetDatabaseReferences() override;
};

}  // namespace tarnwick
