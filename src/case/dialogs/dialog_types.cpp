/*
 * Registers the dialog views and their helper components with a TypeRegistry in a single call, so
 * a new one has to join this list to be registered with them.
 */
#include "case/dialogs/dialog_types.h"

#include "case/dialogs/laboratory_dialog.h"
#include "case/dialogs/overlay/blur_texture.h"
#include "case/dialogs/overlay/dialog_character_view.h"
#include "case/dialogs/overlay/dialog_evidence.h"
#include "case/dialogs/overlay/dialog_view.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {

void RegisterDialogTypes(TypeRegistry& types) {
    types.Add<BlurTexture, DialogCharacterAnimationView, DialogCharacterView, DialogEvidenceView, DialogTextView,
              DialogView, LaboratoryDialogView, SpriteDisabler>();
}

}  // namespace tarnwick
