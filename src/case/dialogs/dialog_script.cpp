/*
 * Lists the fields of the dialog data for Fields and finds character pictures by name id. The data
 * nests: a ScriptsDatabase maps ids to scripts, a script holds its lines, and a line is a
 * character in its own right that also carries lists of other characters and of evidence. Both
 * sprite getters go through ImageOf.
 */
#include "case/dialogs/dialog_script.h"

#include <algorithm>

#include "engine/reflect/fields.h"

namespace tarnwick {

namespace {

// The first match wins when an id occurs twice, and an unknown id gives a default reference
// instead of an error.
AssetReferenceVO ImageOf(const std::vector<DialogVO>& characters, const std::string& nameId) {
    const auto found = std::ranges::find(characters, nameId, &DialogVO::NameID);
    return found == characters.end() ? AssetReferenceVO() : found->Image;
}

}  // namespace

void DialogVO::Describe(Fields& fields) {
    fields.Add("NameID", NameID);
    fields.Add("TextID", TextID);
    fields.Add("LeftSide", LeftSide);
    fields.Add("Image", Image);
}

void DialogEvidence::Describe(Fields& fields) {
    fields.Add("EvidenceID", EvidenceID);
    fields.Add("Sprite", Sprite);
}

void ExtendedDialogVO::Describe(Fields& fields) {
    DialogVO::Describe(fields);
    fields.Add("FacialExpression", FacialExpression);
    fields.Add("Animation", Animation);
    fields.Add("Evidences", Evidences);
    fields.Add("Partners", Partners);
    fields.Add("CharactersShow", CharactersShow);
    fields.Add("CharactersLeave", CharactersLeave);
}

AssetReferenceVO ExtendedDialogVO::GetPartnerSprite(const std::string& nameId) const {
    return ImageOf(Partners, nameId);
}

AssetReferenceVO ExtendedDialogVO::GetCharacterShowSprite(const std::string& nameId) const {
    return ImageOf(CharactersShow, nameId);
}

void ScriptVO::Describe(Fields& fields) {
    fields.Add("Background", Background);
    fields.Add("Dialogs", Dialogs);
}

void ScriptsDatabase::Describe(Fields& fields) {
    fields.Add("Scripts", Scripts);
}

}  // namespace tarnwick
