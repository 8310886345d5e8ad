/*
 * Marks the application initialized before telling listeners, who may ask at once.
 */
#include "frame/lifecycle/application_model.h"

namespace tarnwick {

void ApplicationModel::FinishInitializationProcess() {
    _initialized = true;
    OnInitializationComplete.Dispatch();
}

}  // namespace tarnwick
