#pragma once

#include "di/command.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class AssetCache;
class IAssetProvider;
class IRoutineRunner;
struct LoadSceneFromBundlePayload;

/// Replaces the loaded scenes with the one that the signal names.
class LoadSceneFromBundleCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IAssetProvider> _assetProvider{this};
    Inject<LoadSceneFromBundlePayload> _payload{this};
};

/// Keeps the static data's bundle open while its tables are read.
class LoadStaticDataBundleCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IAssetProvider> _assetProvider{this};
};

/// Closes the static data's bundle, with the assets loaded from it, after the current frame.
class UnloadStaticDataBundleCommand : public Command {
public:
    void Execute() override;

private:
    Routine UnloadAfterFrame();

    Inject<IAssetProvider> _assetProvider{this};
    Inject<IRoutineRunner> _routineRunner{this};
};

/// Loads the sprites that any screen may show.
class PreloadCommonAssetsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AssetCache> _assetCache{this};
};

/// Loads the logo.
class PreloadLandingMenuAssetsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AssetCache> _assetCache{this};
};

/// Drops the logo, without waiting.
class UnloadLandingMenuAssetsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AssetCache> _assetCache{this};
};

/// Empties the cache of downloaded bundles, so that no run meets those of an earlier one.
class ClearAssetBundlesCacheCommand : public Command {
public:
    void Execute() override;
};

}  // namespace tarnwick
