#pragma once

#include "di/command.h"

namespace tarnwick {

class ICaseModel;
class ITimeService;

/// Hands the clues found in the selected crime scene over to the case, to be examined or analysed from the start.
class ProcessReadyCluesCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseModel> _caseModel{this};
    Inject<ITimeService> _timeService{this};
};

}  // namespace tarnwick
