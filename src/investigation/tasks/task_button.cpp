/*
 * Readies a task button when its mediator registers, setting texts and icons before the first
 * refresh and leaving an already initialized button alone.
 */
#include "investigation/tasks/task_button.h"

#include "case/tasks/task_model.h"
#include "content/asset_cache.h"

namespace tarnwick {

void TaskButtonMediator::OnRegister() {
    if (!_view->Initialized()) {
        _view->LocalizationManager = _localizationManager.Shared();
        _view->CurrencySprites = _assetCache->ButtonCurrencyIcons;
        _view->ButtonTextKey = &TaskTypeExtensions::GetInteractionButtonTextKey;
        _view->Init();
        _view->RefreshView();
    }
}

}  // namespace tarnwick
