#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/load_batch.h"

namespace tarnwick {

class IAssetProvider;

/// Preloads or unloads a list of bundles. A run goes on if the processor is dropped, and never fails.
class BundleListProcessor {
public:
    enum class Process { Loading, Unloading };

    BundleListProcessor(IAssetProvider& assetProvider, std::vector<std::string> bundles)
        : _assetProvider(assetProvider), _bundles(std::move(bundles)) {}

    Promise<> Load() { return Run(Process::Loading); }
    /// The assets loaded from the bundles go with them.
    Promise<> Unload() { return Run(Process::Unloading); }

    // Of the run started last.
    Process CurrentProcess() const { return _currentProcess; }
    bool IsProcessing() const { return _run && _run->IsRunning(); }
    float Progress() const { return _run ? _run->Progress() : 0; }

private:
    Promise<> Run(Process process);

    IAssetProvider& _assetProvider;
    std::vector<std::string> _bundles;
    Process _currentProcess = Process::Loading;
    std::optional<LoadBatch> _run;
};

}  // namespace tarnwick
