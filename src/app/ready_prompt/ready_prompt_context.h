#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "ReadyPrompt" scene.
class ReadyPromptContextView : public BaseContextView {
    void CreateContext() override;
};

/// The root of the beat-the-clock introduction popup's template.
class BTCGameInstructionPopupContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
