/*
 * Runs a registration once common start-up is complete, either at once or through a one-time
 * listener that is tied to its owner.
 */
#include "cheats/startup_registration.h"

#include "engine/engine.h"
#include "frame/contexts/common_startup.h"

namespace tarnwick {

void WhenCommonStartupCompleted(Tracked* owner, const std::function<void()>& registration) {
    auto& startup = Engine::Get<CommonStartup>();
    if (startup.CommonStartupIsCompleted()) {
        registration();
    } else {
        startup.CommonStartupCompletedEvent.AddOnce(owner, [registration](bool /*completed*/) { registration(); });
    }
}

bool StopWaitingForCommonStartup(Tracked* owner) {
    auto& startup = Engine::Get<CommonStartup>();
    // Removed before the answer is given, so a pending registration cannot run after its module
    // has unloaded.
    startup.CommonStartupCompletedEvent.RemoveAll(owner);
    return startup.CommonStartupIsCompleted();
}

}  // namespace tarnwick
