#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/asset_references.h"
#include "engine/reflect/record.h"

namespace tarnwick {

/// A character in a dialog, and what they say.
class DialogVO : public Record {
public:
    /// The key of the name, which also tells the characters apart.
    std::string NameID;
    std::string TextID;
    bool LeftSide = false;
    AssetReferenceVO Image;

    void Describe(Fields& fields) override;
};

/// A card that is shown with a line.
struct DialogEvidence {
    /// The key of its name.
    std::string EvidenceID;
    AssetReferenceVO Sprite;

    void Describe(Fields& fields);
};

/// A line of a script, with all that happens during it.
class ExtendedDialogVO : public DialogVO {
public:
    AssetReferenceVO FacialExpression;
    AssetReferenceVO Animation;
    std::vector<DialogEvidence> Evidences;
    std::vector<DialogVO> Partners;
    std::vector<DialogVO> CharactersShow;
    std::vector<DialogVO> CharactersLeave;

    void Describe(Fields& fields) override;

    /// Empty for someone who is not in that list.
    AssetReferenceVO GetPartnerSprite(const std::string& nameId) const;
    AssetReferenceVO GetCharacterShowSprite(const std::string& nameId) const;
};

using DialogLines = std::vector<std::shared_ptr<const ExtendedDialogVO>>;

/// One conversation.
struct ScriptVO {
    AssetReferenceVO Background;
    DialogLines Dialogs;

    void Describe(Fields& fields);
};

/// A file of scripts.
struct ScriptsDatabase {
    std::map<std::string, std::shared_ptr<const ScriptVO>> Scripts;

    void Describe(Fields& fields);
};

}  // namespace tarnwick
