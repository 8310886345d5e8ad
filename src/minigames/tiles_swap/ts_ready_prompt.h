#pragma once

#include <vector>

#include "content/commands/load_asset_commands.h"
#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

struct CollectPickupSignal;
class IExtendedLocalizationManager;
class IPlayModel;
class Text;
class TweenGroup;
struct SceneReadyAnimationCompletedSignal;
struct StartSceneReadyAnimationSignal;

/// A shuffle of n tiles that leaves none at home: entry k is the tile whose home tile k moves to. Needs n of two or
/// more.
std::vector<int> TilesDerangement(int count);

/// The banner that follows the shuffle.
class ReadyPromptTSView : public MediatedView {
public:
    Ref<Text> textBanner;
    Ref<TweenGroup> bgBannerTeewn;
    Ref<TweenGroup> textBannerTween;

    void Describe(Fields& fields) override;
};

/// Shows the whole picture, frames the tiles one by one, flies each to another's home, and then lets play start.
class ReadyPromptTSMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void Shuffle();
    Routine Reveal();
    void Fly();
    void OnFlightEnded();
    void OnBannerEnded();
    Routine StartPlay();

    InjectView<ReadyPromptTSView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<StartSceneReadyAnimationSignal> _startSceneReadyAnimationSignal{this};
    Inject<SceneReadyAnimationCompletedSignal> _sceneReadyAnimationCompletedSignal{this};
    Inject<IPlayModel> _playModel{this};
    int _flights = 0;
    bool _bannerFinished = false;
    std::vector<int> _targets;
};

/// Places the prompt's template under "ReadyPromptSupport".
class LoadTSReadyPromptCommand : public InstantiatePrefabFromBundleCommand {
    std::string BundleId() const override { return "tsreadyprompt_asset"; }
    std::string AssetId() const override { return "Prefab_TSReadyPrompt"; }
    std::string ParentName() const override { return "ReadyPromptSupport"; }
    void OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) override;
};

/// The tray's count of tiles still to place.
class TSTrayProgressView : public MediatedView {
public:
    Ref<Text> description;
    Ref<Text> quantity;

    void Describe(Fields& fields) override;
};

/// Counts down by one at each locked tile.
class TSTrayProgressMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void UpdateCount();

    InjectView<TSTrayProgressView> _view{this};
    Inject<IPlayModel> _playerModel{this};
    Inject<CollectPickupSignal> _collectPickupSignal{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    int _tilesLeft = 0;
};

/// Places the counter in the tray, under "TraySupport".
class LoadTSTrayProgressCommand : public InstantiatePrefabFromBundleCommand {
    std::string BundleId() const override { return "tray_asset"; }
    std::string AssetId() const override { return "Prefab_TSTrayProgressView"; }
    void OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) override;
};

/// Parents an instance of the template to the named object as its last child, at its origin.
void PlaceUnder(const std::shared_ptr<Template>& prefab, const std::string& supportName);

}  // namespace tarnwick
