#pragma once

#include "content/commands/load_asset_commands.h"
#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class IPlayModel;
class Slider;
class Text;
struct CollectPickupSignal;

/// The tray's count of the differences found, as text and as a bar.
class STDTrayProgressView : public MediatedView {
public:
    Ref<Text> Count;
    Ref<Slider> ProgressBar;

    void Init() override;
    void Show(int found, int total);
};

/// Counts the finds against the pairs to find.
class STDTrayProgressMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void UpdateCount();

    InjectView<STDTrayProgressView> _view{this};
    Inject<IPlayModel> _playerModel{this};
    Inject<CollectPickupSignal> _collectPickupSignal{this};
    int _toFind = 0;
    int _found = -1;
};

/// Puts the counter last in the tray.
class LoadSTDTrayProgressCommand : public InstantiatePrefabFromBundleCommand {
    std::string BundleId() const override { return "tray_asset"; }
    std::string AssetId() const override { return "Prefab_STDTrayProgressView"; }
    void OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) override;
};

}  // namespace tarnwick
