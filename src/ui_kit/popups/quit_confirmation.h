#pragma once

#include "ui_kit/popups/popup_commands.h"

namespace tarnwick {

struct PauseGameSignal;
struct ResumeGameSignal;

/// Asks whether to quit, and pauses the game while the question is up.
class QuitApplicationConfirmationPopupCommand : public AddPopupCommand {
public:
    static constexpr const char* kPayloadId = "QuitApplication";

private:
    std::optional<Promise<>> AddPopup() override;
    PopupRequest GetPayload() override;
    void OnPopupClosed();

    Inject<PauseGameSignal> _pauseGameSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
};

}  // namespace tarnwick
