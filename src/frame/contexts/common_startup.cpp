/*
 * Starts the load of the common scene once and holds other contexts back until start-up is
 * reported complete. A view that arrives early subscribes to the completion event, which later
 * creates its context. The finished load does not open the gate by itself;
 * CommonStartupCompletedCommand does.
 */
#include "frame/contexts/common_startup.h"

#include "engine/engine.h"
#include "engine/scene/scene_loading.h"

namespace tarnwick {

void CommonStartup::SetCommonStartupIsCompleted(bool isCompleted) {
    // Only a change from false to true dispatches; repeating true or going back to false is
    // silent.
    if (std::exchange(_commonStartupIsCompleted, isCompleted) != isCompleted && isCompleted) {
        CommonStartupCompletedEvent.Dispatch(true);
    }
}

Promise<> CommonStartup::DoCommonStartup() {
    if (!_load) {
        _load = LoadSceneAsync("Common", LoadSceneMode::Additive);
    }
    return *_load;
}

void BaseContextView::OnCreated() {
    auto& startup = Engine::Get<CommonStartup>();
    if (startup.CommonStartupIsCompleted()) {
        CreateContext();
    } else {
        // Subscribes before asking for the load, so that a completion during that call is not
        // missed.
        startup.CommonStartupCompletedEvent.AddOnce(this, &BaseContextView::CreateContext);
        startup.DoCommonStartup();
    }
}

void Startup::OnStart() {
    Engine::Get<CommonStartup>().DoCommonStartup();
}

void InvokeCommonStartupCommand::Execute() {
    ReleaseOrFailWith(Engine::Get<CommonStartup>().DoCommonStartup());
}

void CommonStartupCompletedCommand::Execute() {
    Engine::Get<CommonStartup>().SetCommonStartupIsCompleted(true);
}

void WaitForCommonStartupCompleteCommand::Execute() {
    if (auto& startup = Engine::Get<CommonStartup>(); !startup.CommonStartupIsCompleted()) {
        ReleaseOn(startup.CommonStartupCompletedEvent);
    }
}

}  // namespace tarnwick
