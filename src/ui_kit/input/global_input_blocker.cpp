/*
 * Merges the blocks of several senders into one switch for touches and the back button. Each
 * signal updates the queue, and the view and the back button service hear of it only when the
 * queue becomes empty or stops being so.
 */
#include "ui_kit/input/global_input_blocker.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/fields.h"
#include "engine/ui/event_system.h"
#include "ui_kit/input/back_button.h"

namespace tarnwick {

void GlobalInputBlockerView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("eventSystem", eventSystem);
}

void GlobalInputBlockerMediator::OnRegister() {
    if (!_view->Initialized()) {
        _view->Init();
        OnInputBlockingChange(InputBlockerSender::Global, true);
    }
    _inputBlockingChangeSignal->Add(this, &GlobalInputBlockerMediator::OnInputBlockingChange);
}

void GlobalInputBlockerMediator::OnInputBlockingChange(InputBlockerSender sender, bool blocked) {
    const bool holdsBlock = std::ranges::count(_queue, sender) > 0;
    // Repeated blocks do not add up: one release ends a sender's block, and a release without a
    // block does nothing.
    if (sender == InputBlockerSender::None || holdsBlock == blocked) {
        return;
    }
    const bool wasFree = _queue.empty();
    if (blocked) {
        _queue.push_back(sender);
    } else {
        std::erase(_queue, sender);
    }
    // If Buyout joins Global and Global then releases, the queue never empties and input stays off
    // until Buyout releases too.
    if (wasFree != _queue.empty()) {
        SetViewInputBlocked(blocked);
    }
}

void GlobalInputBlockerMediator::SetViewInputBlocked(bool blocked) {
    if (_view->eventSystem) {
        _view->eventSystem->SetEnabled(!blocked);
        EventSystem::SetCurrent(_view->eventSystem);
    }
    // Must equal the listener registered earlier, or the release would not find it.
    const Action listener(this, &GlobalInputBlockerMediator::InputBackButtonListener);
    if (blocked) {
        _backButtonPressedService->Register(listener, fmt::format("GlobalInputSender-{}", EnumName(_queue.front())),
                                            kBlockedInputPriority);
    } else {
        _backButtonPressedService->UnregisterLatest(listener);
    }
}

}  // namespace tarnwick
