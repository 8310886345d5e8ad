/*
 * Plays a fixed series of popup scenarios against the popup manager, one after another, with a log
 * banner before each. Execute fills a queue of named steps and starts the first. Every step
 * arranges for RunNext to be called when its popups are finished, and RunNext takes the next step
 * at the end of a frame. The command stays retained through all of this and is released when no
 * step is left. Nothing is asserted: whoever runs it compares what appears on screen with the
 * popup texts.
 */
#include "cheats/test_popups_command.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/platform/crypto.h"
#include "engine/scene/routine.h"
#include "frame/services/runners.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {
namespace {

constexpr const char* kBannerSide = "=======================================================";

void Banner(std::string_view text) {
    Log::Info("{} {} {}", kBannerSide, text, kBannerSide);
}

}  // namespace

PopupRequest TestPopupsCommand::GetRandomGenericPopup(std::string title, std::string description) {
    // An empty title or text is replaced by a new GUID, which lets popups made without texts be
    // told apart on screen.
    if (title.empty()) {
        title = NewGuid();
    }
    if (description.empty()) {
        description = NewGuid();
    }
    const auto model = std::make_shared<GenericPopupModel>(std::move(title), std::move(description),
                                                           PopupButtons{ClosingButton("OK")}, nullptr, true);
    return MakePopup({.AssetReference = PopupAssetReferences::GenericPopup,
                      .Data = AnyPtr(model),
                      .Id = "",
                      .Unique = false,
                      .AllowCloseWhenClickingOutside = true,
                      .priority = 0});
}

void TestPopupsCommand::Execute() {
    // The steps go on after Execute returns, so the command must be kept until RunNextAtEndOfFrame
    // releases it.
    Retain();
    _testSuite = {{"TestShowNow", &TestPopupsCommand::TestShowNow},
                  {"TestSingleInQueue", &TestPopupsCommand::TestSingleInQueue},
                  {"TestQueue", &TestPopupsCommand::TestQueue},
                  {"TestAddDuringQueue", &TestPopupsCommand::TestAddDuringQueue},
                  {"TestAddPriorityDuringQueue", &TestPopupsCommand::TestAddPriorityDuringQueue},
                  {"TestShowNowDuringQueue", &TestPopupsCommand::TestShowNowDuringQueue},
                  {"TestMultipleShowNowDuringQueue", &TestPopupsCommand::TestMultipleShowNowDuringQueue},
                  {"TestClearQueue", &TestPopupsCommand::TestClearQueue}};
    RunNext();
}

void TestPopupsCommand::RunNext() {
    _routineRunner->StartRoutine(RunNextAtEndOfFrame());
}

Routine TestPopupsCommand::RunNextAtEndOfFrame() {
    // RunNext is often called from inside a popup callback. Waiting for the end of the frame lets
    // that callback finish before the next step touches the popup manager.
    co_await EndOfFrame();
    if (_testSuite.empty()) {
        Banner("Done!");
        Release();
        co_return;
    }
    // Copied, not referenced, because pop_front destroys the element and the step is still used
    // afterwards.
    const Step step = _testSuite.front();
    _testSuite.pop_front();
    Banner(fmt::format("Running: {}", step.name));
    (this->*step.run)();
}

// Must be called before a step adds its popups. Subscribing afterwards could miss the event if the
// queue had already emptied, and the suite would stop there. The listener fires once, so each step
// moves the suite on by one.
void TestPopupsCommand::RunNextWhenQueueEmpty() {
    _popupManager->OnQueueEmpty().AddOnce(this, &TestPopupsCommand::RunNext);
}

void TestPopupsCommand::TestShowNow() {
    // This step does not use the queue, so it continues from the popup's own result. Failure
    // continues too; otherwise one failed popup would end the suite and leave the command
    // retained.
    _popupManager->ShowNow(GetRandomGenericPopup("TestShowNow", ""))
        .Then(this, &TestPopupsCommand::RunNext)
        .Fail(this, [this](const Error& /*error*/) { RunNext(); });
}

void TestPopupsCommand::TestSingleInQueue() {
    RunNextWhenQueueEmpty();
    _popupManager->AddPopup(GetRandomGenericPopup("TestSingleInQueue", ""));
}

void TestPopupsCommand::TestQueue() {
    RunNextWhenQueueEmpty();
    for (const char* title : {"TestQueue1", "TestQueue2", "TestQueue3"}) {
        _popupManager->AddPopup(GetRandomGenericPopup(title, ""));
    }
}

void TestPopupsCommand::TestAddDuringQueue() {
    RunNextWhenQueueEmpty();
    // AddPopup may give back nothing to attach to. The follow-up is then left out, but the
    // remaining popups are still queued and the step can finish.
    if (const auto first = _popupManager->AddPopup(GetRandomGenericPopup("", ""))) {
        first->Then(this, [this] { _popupManager->AddPopup(GetRandomGenericPopup("New Popup", "Added at the end.")); });
    }
    _popupManager->AddPopup(GetRandomGenericPopup("", ""));
    _popupManager->AddPopup(GetRandomGenericPopup("", ""));
}

void TestPopupsCommand::TestAddPriorityDuringQueue() {
    RunNextWhenQueueEmpty();
    if (const auto first = _popupManager->AddPopup(GetRandomGenericPopup("", ""))) {
        first->Then(this, [this] {
            // Differs from the previous step only in this call: the late popup should come ahead
            // of the two still waiting, not behind them.
            _popupManager->AddPriorityPopup(GetRandomGenericPopup("New Popup", "Added at the beginning."));
        });
    }
    _popupManager->AddPopup(GetRandomGenericPopup("", ""));
    _popupManager->AddPopup(GetRandomGenericPopup("", ""));
}

void TestPopupsCommand::TestShowNowDuringQueue() {
    RunNextWhenQueueEmpty();
    if (const auto first = _popupManager->AddPopup(GetRandomGenericPopup("Queued popup 1", ""))) {
        first->Then(this, [this] { _popupManager->ShowNow(GetRandomGenericPopup("Hijack all the things", "")); });
    }
    _popupManager->AddPopup(GetRandomGenericPopup("Queued popup 2", ""));
    _popupManager->AddPopup(GetRandomGenericPopup("Queued popup 3", ""));
}

void TestPopupsCommand::TestMultipleShowNowDuringQueue() {
    RunNextWhenQueueEmpty();
    if (const auto first = _popupManager->AddPopup(GetRandomGenericPopup("Queued popup 1", ""))) {
        first->Then(this, [this] {
            // Three immediate popups are requested in one callback while others are queued, and
            // the second queued popup requests one more when its turn is over.
            for (const char* title : {"Show Now 1", "Show Now 2", "Show Now 3"}) {
                _popupManager->ShowNow(GetRandomGenericPopup(title, ""));
            }
        });
    }
    if (const auto second = _popupManager->AddPopup(GetRandomGenericPopup("Queued popup 2", ""))) {
        second->Then(this, [this] { _popupManager->ShowNow(GetRandomGenericPopup("Show now redux", "")); });
    }
    _popupManager->AddPopup(GetRandomGenericPopup("Queued popup 3", ""));
}

void TestPopupsCommand::TestClearQueue() {
    RunNextWhenQueueEmpty();
    if (const auto first = _popupManager->AddPopup(GetRandomGenericPopup("Queued popup 1", "You should see that!"))) {
        // Cancels while two popups are still waiting. The suite continues only through
        // OnQueueEmpty here, so that event has to be raised after a cancellation as well.
        first->Then(this, [this] { _popupManager->CancelQueue(); });
    }
    _popupManager->AddPopup(GetRandomGenericPopup("Queued popup 2", "You shouldn't see that!"));
    _popupManager->AddPopup(GetRandomGenericPopup("Queued popup 3", "You shouldn't see that either!"));
}

}  // namespace tarnwick
