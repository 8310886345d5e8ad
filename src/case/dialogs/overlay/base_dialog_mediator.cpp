/*
 * Prepares a script for the overlay in three steps. LoadAssets collects the references of the
 * whole script and puts what arrives into the dialog model; AssignSlots walks the same script to
 * fill _rosters; LayOutLine then sends signals that tell the text, the character slots and the
 * cards about the current line. LayOutLine takes slot numbers from _rosters, so AssignSlots has to
 * run first for each script.
 */
#include "case/dialogs/overlay/base_dialog_mediator.h"

#include <algorithm>

#include "case/dialogs/overlay/dialog_model.h"
#include "case/dialogs/script_manager.h"
#include "content/asset_provider.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/sprite.h"
#include "frame/logging/abstract_logger.h"

namespace tarnwick {

namespace {

/// What a script shows, each asset once.
struct ScriptAssets {
    std::vector<AssetReferenceVO> sprites;
    std::vector<AssetReferenceVO> animations;
};

void Gather(std::vector<AssetReferenceVO>& references, const AssetReferenceVO& reference) {
    // An empty asset id means that there is nothing to load. The search keeps a sprite used by
    // many lines from being requested more than once.
    if (!reference.AssetID().empty() && std::ranges::count(references, reference) == 0) {
        references.push_back(reference);
    }
}

ScriptAssets AssetsOf(const ScriptVO& script) {
    ScriptAssets assets;
    Gather(assets.sprites, script.Background);
    for (const auto& line : script.Dialogs) {
        Gather(assets.sprites, line->Image);
        Gather(assets.sprites, line->FacialExpression);
        Gather(assets.animations, line->Animation);
        for (const DialogVO& partner : line->Partners) {
            Gather(assets.sprites, partner.Image);
        }
        // CharactersLeave has no loop here, because the slots take no picture from that list.
        for (const DialogVO& character : line->CharactersShow) {
            Gather(assets.sprites, character.Image);
        }
        for (const DialogEvidence& evidence : line->Evidences) {
            Gather(assets.sprites, evidence.Sprite);
        }
    }
    return assets;
}

CharacterSide SideOf(const DialogVO& character) {
    return character.LeftSide ? CharacterSide::Left : CharacterSide::Right;
}

}  // namespace

template <class T>
Promise<std::shared_ptr<T>> BaseDialogMediator::LoadAsset(const AssetReferenceVO& reference) {
    // A failed load leaves a warning and nothing in the model, and the remaining loads are not
    // affected.
    return _assetProvider->LoadAsset<T>(reference.AssetID(), reference.BundleID).Fail(this, [this, reference] {
        _logger->LogWarn("A dialog goes on without {0} of {1}", reference.AssetID(), reference.BundleID);
    });
}

Routine BaseDialogMediator::LoadAssets() {
    const ScriptAssets assets = AssetsOf(_scriptManager->CurrentScript());
    std::vector<PromiseBase> loads;
    for (const AssetReferenceVO& reference : assets.sprites) {
        loads.push_back(LoadAsset<Sprite>(reference).Then(
            this, [this](const std::shared_ptr<Sprite>& sprite) { _dialogModel->AddSprites(sprite); }));
    }
    for (const AssetReferenceVO& reference : assets.animations) {
        loads.push_back(LoadAsset<AnimatorController>(reference).Then(
            this, [this](const std::shared_ptr<AnimatorController>& clip) { _dialogModel->AddAnimation(clip); }));
    }
    // Every load has been started by now, so they can run side by side, and the wait lasts about
    // as long as the slowest one rather than the sum of them all.
    for (const PromiseBase& load : loads) {
        co_await load;
    }
}

void BaseDialogMediator::AssignSlots() {
    // Rosters belong to one script; names kept from the last one would shift the slot numbers. The
    // whole script is read up front so that a character's number stays the same from line to line.
    _rosters.clear();
    for (const auto& line : _scriptManager->CurrentScript().Dialogs) {
        // When the speaker is listed among the partners, that list sets the order of the slots. If
        // Ann speaks on the left with the partners Bob and Ann, Bob gets slot 0 and Ann slot 1;
        // without this step Ann would come first.
        if (std::ranges::count(line->Partners, line->NameID, &DialogVO::NameID) > 0) {
            for (const DialogVO& partner : line->Partners) {
                AddCharacterToSide(SideOf(*line), partner.NameID);
            }
        }
        for (const DialogVO& character : line->CharactersShow) {
            AddCharacterToSide(SideOf(character), character.NameID);
        }
        AddCharacterToSide(SideOf(*line), line->NameID);
    }
}

void BaseDialogMediator::LayOutLine() {
    const ExtendedDialogVO& line = _scriptManager->CurrentDialog();
    _dialogTextLoadSignal->Dispatch(SideOf(line));
    for (const DialogVO& partner : line.Partners) {
        SendCharacterInfo(partner, {.IsPartner = true});
    }
    for (const DialogVO& character : line.CharactersShow) {
        SendCharacterInfo(character, {});
    }
    for (const DialogVO& character : line.CharactersLeave) {
        SendCharacterInfo(character, {.IsLeaving = true});
    }
    // The speaker has to be sent last. Each slot recomputes whether it speaks at every info it
    // receives, so an info for another character sent after this one would clear the mark again.
    SendCharacterInfo(line, {.IsTalk = true});
    // The cards go opposite the speaker. Both sides hear the signal, and the one not named empties
    // its list.
    _dialogEvidenceLoadSignal->Dispatch(line.LeftSide ? EvidenceSide::Right : EvidenceSide::Left);
}

void BaseDialogMediator::AddCharacterToSide(CharacterSide side, const std::string& nameId) {
    // Only the first mention on a side counts. The same name may still stand on both sides, with a
    // separate number on each.
    if (std::ranges::count(_rosters[side], nameId) == 0) {
        _rosters[side].push_back(nameId);
    }
}

// The caller sets only the role flags; the id, side and slot number are filled in here.
void BaseDialogMediator::SendCharacterInfo(const DialogVO& character, DialogCharacterInfo role) {
    role.CharacterId = character.NameID;
    role.Side = SideOf(character);
    const std::vector<std::string>& roster = _rosters[role.Side];
    // With a roster of Bob and Ann, Ann gets 1. A name that is not in the roster gets the roster's
    // size, here 2, which is the number after the last one given out.
    role.Index = static_cast<int>(std::ranges::find(roster, character.NameID) - roster.begin());
    _dialogCharacterLoadSignal->Dispatch(role);
}

}  // namespace tarnwick
