/*
 * Keeps the tray's counter of finds up to date: the command instantiates the counter under the
 * tray, and its mediator redraws it at each collected pickup.
 */
#include "minigames/spot_difference/std_tray_progress.h"

#include "core/scene/authored_search.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"

namespace tarnwick {

void STDTrayProgressView::Init() {
    Count = GetComponentInChildren<Text>();
    if (const auto bar = Node().Find("Container/ProgressBar")) {
        ProgressBar = bar->GetComponent<Slider>();
    }
    MediatedView::Init();
}

void STDTrayProgressView::Show(int found, int total) {
    Count->SetText(fmt::format("{0}/{1}", found, total));
    if (ProgressBar) {
        // With nothing to find, the game is as good as done.
        ProgressBar->SetValue(total > 0 ? static_cast<float>(found) / static_cast<float>(total) : 1);
    }
}

void STDTrayProgressMediator::OnRegister() {
    if (!_view->Initialized()) {
        // The pool's size is read once and kept as the total, so the pool must be filled before
        // this runs. A view that is already initialised keeps its count.
        _toFind = static_cast<int>(_playerModel->ActivePool().size());
        _view->Init();
        UpdateCount();
    }
    _collectPickupSignal->Add(this, [this](const Ref<Pickup>& /*pickup*/) { UpdateCount(); });
}

void STDTrayProgressMediator::UpdateCount() {
    // The count starts at -1, so the call from OnRegister brings it to 0: a pool of five shows
    // "0/5", then "1/5" after the first pickup.
    ++_found;
    _view->Show(_found, _toFind);
}

void LoadSTDTrayProgressCommand::OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) {
    // Instantiating appends it, so that it comes last among the tray's contents.
    Instantiate(prefab, FindAuthoredObject("TraySupport", "LoadSTDTrayProgressCommand"));
}

}  // namespace tarnwick
