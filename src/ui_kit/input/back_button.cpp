/*
 * Checks for a back press on every update and passes it to the first live listener, or asks about
 * quitting if there is none. Register keeps the list sorted by falling priority, which is why the
 * first live entry is the right one.
 */
#include "ui_kit/input/back_button.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "frame/services/runners.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

namespace {

bool IsListening(const BackButtonListenerInfo& info) {
    return static_cast<bool>(info.Listener);
}

}  // namespace

void AndroidBackButtonPressedService::PostConstruct() {
    _updateRunner->OnUpdate().Add(this, [this] {
        if (Engine::Get<Input>().WasBackPressed()) {
            OnBackButtonPressed();
        }
    });
}

std::optional<BackButtonListenerInfo> AndroidBackButtonPressedService::ActiveListenerInfo() const {
    const auto active = std::ranges::find_if(_registeredListeners, IsListening);
    return active == _registeredListeners.end() ? std::nullopt : std::optional(*active);
}

void AndroidBackButtonPressedService::Register(Action listener, std::string id, int priority) {
    // Listeners whose owner is gone stay in the list until the next registration;
    // ActiveListenerInfo skips them until then.
    std::erase_if(_registeredListeners, std::not_fn(IsListening));
    // Finds the first entry whose priority is not higher, so a newcomer goes ahead of its equals:
    // with 100, 5, 0 a new 5 lands at index 1.
    const auto place =
        std::ranges::lower_bound(_registeredListeners, priority, std::greater(), &BackButtonListenerInfo::Priority);
    _registeredListeners.insert(place, {std::move(listener), std::move(id), priority});
}

void AndroidBackButtonPressedService::UnregisterLatest(const Action& listener) {
    const auto last = std::find_if(_registeredListeners.rbegin(), _registeredListeners.rend(),
                                   [&](const BackButtonListenerInfo& info) { return info.Listener == listener; });
    if (last != _registeredListeners.rend()) {
        // A reverse iterator's base is one element further on, hence the step before converting.
        _registeredListeners.erase(std::next(last).base());
    }
}

void AndroidBackButtonPressedService::OnBackButtonPressed() {
    if (const auto active = ActiveListenerInfo()) {
        // Calls a copy of the entry, so the listener may change the list.
        active->Listener();
    } else {
        _quitApplicationConfirmationSignal->Dispatch();
    }
}

}  // namespace tarnwick
