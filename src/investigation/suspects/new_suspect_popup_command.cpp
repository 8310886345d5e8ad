/*
 * Fills in the popup's details for the injected suspect and leaves the announcing to the base
 * command.
 */
#include "investigation/suspects/new_suspect_popup_command.h"

#include "case/model/story_model_interfaces.h"
#include "profile/player_model.h"

namespace tarnwick {

void NewSuspectPopupCommand::Execute() {
    constexpr int kPriority = 3;
    // `countsAsSeen` is true until the tutorial is completed and false from then on.
    Announce(*_suspect, {.type = NewCaseComponentPopupModel::CaseComponentType::Suspect,
                         .titleKey = "ID_NEW_SUSPECT_POPUP_TITLE",
                         .priority = kPriority,
                         .countsAsSeen = !_playerModel->Properties().IsTutorialCompleted()});
}

}  // namespace tarnwick
