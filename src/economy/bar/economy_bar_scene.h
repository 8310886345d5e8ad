#pragma once

#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

struct CurrencyAssetLoadCompleteSignal;

/// The name of the bar's scene, and of that scene's root.
inline constexpr const char* kEconomyBarScene = "EconomyBar";

/// Loads the bar, unless it is there.
class LoadEconomyBarCommand : public LoadSceneAdditiveCommand {
public:
    void Execute() override;

private:
    std::string SceneName() const override { return kEconomyBarScene; }
};

/// Unloads the bar, if it is there.
class UnloadEconomyBarCommand : public Command {
public:
    void Execute() override { UnloadKeptScene(kEconomyBarScene, kEconomyBarScene); }
};

/// Tells the layer of flights that its pool is ready.
class StartEconomyBarCommand : public Command {
public:
    void Execute() override;

private:
    Inject<CurrencyAssetLoadCompleteSignal> _currencyAssetLoadCompleteSignal{this};
};

}  // namespace tarnwick
