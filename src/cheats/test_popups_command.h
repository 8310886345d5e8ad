#pragma once

#include <deque>
#include <functional>
#include <string>

#include "di/command.h"
#include "ui_kit/popups/popup_payload.h"

namespace tarnwick {

class IPopupManager;
class IRoutineRunner;

/// Eight checks of the popup queue, one after another, each made of standard popups whose titles and texts say what
/// the tester should see. It holds its sequence until the last check has ended; a popup left open keeps it waiting.
class TestPopupsCommand : public Command {
public:
    void Execute() override;

    /// A standard popup with one "OK" button; an empty title or description becomes a random identifier.
    static PopupRequest GetRandomGenericPopup(std::string title, std::string description);

private:
    struct Step {
        std::string name;
        void (TestPopupsCommand::*run)();
    };

    void RunNext();
    Routine RunNextAtEndOfFrame();
    /// The next check starts once the manager has shown everything.
    void RunNextWhenQueueEmpty();

    void TestShowNow();
    void TestSingleInQueue();
    void TestQueue();
    void TestAddDuringQueue();
    void TestAddPriorityDuringQueue();
    void TestShowNowDuringQueue();
    void TestMultipleShowNowDuringQueue();
    void TestClearQueue();

    Inject<IPopupManager> _popupManager{this};
    Inject<IRoutineRunner> _routineRunner{this};
    std::deque<Step> _testSuite;
};

}  // namespace tarnwick
