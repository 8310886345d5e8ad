/*
 * Builds a yes-or-no question and ties a pause to its life. The game is paused once the base class
 * has taken the request, and resumed when that request's promise resolves. The yes button asks the
 * engine to quit.
 */
#include "ui_kit/popups/quit_confirmation.h"

#include "engine/engine.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/popups/generic_popup_model.h"

namespace tarnwick {

namespace {

void QuitApplication() {
    Engine::RequestQuit();
}

}  // namespace

PopupRequest QuitApplicationConfirmationPopupCommand::GetPayload() {
    const auto yes =
        std::make_shared<GenericPopupButtonModel>(Localized("ID_POPUP_YES"), nullptr, false, Action(&QuitApplication));
    PopupRequest payload = MakeMessagePopup(Localized("ID_ANDROIDQUIT_TITLE"), Localized("ID_ANDROIDQUIT_BODY"),
                                            {yes, RefusingButton(Localized("ID_POPUP_NO"))});
    payload->Id = kPayloadId;
    payload->Unique = true;
    payload->Foremost = true;
    return payload;
}

std::optional<Promise<>> QuitApplicationConfirmationPopupCommand::AddPopup() {
    auto closed = AddPopupCommand::AddPopup();
    // Nothing comes back when the unique request is refused, so asking again while the question is
    // up neither pauses nor resumes a second time.
    if (closed) {
        closed->Then(this, &QuitApplicationConfirmationPopupCommand::OnPopupClosed);
        _pauseGameSignal->Dispatch();
    }
    return closed;
}

void QuitApplicationConfirmationPopupCommand::OnPopupClosed() {
    _resumeGameSignal->Dispatch();
}

}  // namespace tarnwick
