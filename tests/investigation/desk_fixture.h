#pragma once

#include "case/open_case_fixture.h"
#include "driver/object_query.h"
#include "economy/bar/economy_bar_scene.h"
#include "investigation/discoveries/progress_notification_service_interface.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_stack.h"
#include "signals/investigation_signals.h"
#include "support/price_form.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

/// An open case on the real case screen. The story is still moved on through the models.
class DeskTest : public OpenCaseTest {
protected:
    static constexpr const char* kFirstTask = "Tablet/**/Task/Slip/Go";

    DeskTest() { WaitFor(RunCommands<LoadEconomyBarCommand>()); }

    /// Opens the case and plays it up to the moment at which this is its first task.
    void OpenAt(TaskType type) {
        Open();
        PlayTo(type);
    }

    /// Opens the fixture's case with a story that takes these steps and gets no further.
    void OpenWith(const std::string& steps = R"({"WaitForStars": 99})") {
        // The last state is never reached. It brings the other components into the case.
        UseFixture(R"([{"Name": "start", "Steps": [{"Start": "one"}]}, {"Name": "task", "Steps": [)" + steps + R"(]},
            {"Name": "stop", "Steps": [{"WaitForStars": 99}]},
            {"Name": "rest", "Steps": [{"Set": "hall", "To": "Ready"}, {"Set": "ann", "To": "Ready"},
                                       {"Set": "bob", "To": "Ready"}, {"Set": "hat", "To": "Ready"},
                                       {"Play": "intro"}, {"Play": "alibi"}, {"Play": "encore"}]}])");
        Open();
    }

    void PlayTo(TaskType type) {
        PlayUntil([type] {
            const auto& tasks = Shared<GameModel>().ActiveTasks();
            return !Shared<ICutsceneService>().IsCutscenePlaying() && !tasks.empty() && tasks[0]->TaskType == type;
        });
    }

    /// Skips the discoveries so far, and ends when the tracker has opened and come to rest.
    void ShowDesk() {
        Shared<IProgressNotificationService>().PendingPopupsProcessed = true;
        Shared<IPopupManager>().CancelQueue();
        Shared<StartMainMenuSignal>().Dispatch();
        WaitForTracker();
    }

    void WaitForTracker() {
        const Promise<> settled;
        Shared<NewTasksAnimationCompleteSignal>().AddOnce([settled] { settled.Resolve(); });
        WaitFor(settled);
    }

    static int Balance(CurrencyType currency) { return Shared<ICurrencyService>().GetCurrencyAmount(currency); }
    static void SetBalance(CurrencyType currency, int amount) {
        auto& currencies = Shared<ICurrencyService>();
        currencies.Spend(currency, Balance(currency), false);
        currencies.Collect(currency, amount, false);
    }

    static bool Shows(const std::string& name) { return !FindObjects(name).empty(); }
};

}  // namespace tarnwick
