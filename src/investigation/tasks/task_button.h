#pragma once

#include "di/mediator.h"
#include "ui_kit/widgets/task_button.h"

namespace tarnwick {

class AssetCache;

/// Gives a task button its texts, the case's keys of them and its icons.
class TaskButtonMediator : public Mediator {
public:
    void OnRegister() override;

private:
    InjectView<TaskButtonView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<AssetCache> _assetCache{this};
};

}  // namespace tarnwick
