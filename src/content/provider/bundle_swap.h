#pragma once

#include <map>
#include <memory>
#include <string>

namespace tarnwick {

class Bundle;

/// A bundle and the number of requests that hold it.
struct BundleSwapEntry {
    std::string Id;
    std::shared_ptr<Bundle> Handle;
    int RefCount = 0;
};

/// The bundles that are open because a request needs them. Misuse throws `std::logic_error`.
class BundleSwap {
public:
    /// Its holders are the caller and whoever retained it in advance.
    void Add(const std::string& bundleId, std::shared_ptr<Bundle> bundle);
    bool Contains(const std::string& bundleId) const { return _swap.contains(bundleId); }
    std::shared_ptr<BundleSwapEntry> GetBundleEntry(const std::string& bundleId) const;

    /// May come before `Add`.
    void Retain(const std::string& bundleId);
    /// The last release drops the entry.
    void Release(const std::string& bundleId);

    /// By bundle id.
    const std::map<std::string, std::shared_ptr<BundleSwapEntry>>& Entries() const { return _swap; }

private:
    std::map<std::string, std::shared_ptr<BundleSwapEntry>> _swap;
    std::map<std::string, int> _preRetainedBundles;
};

}  // namespace tarnwick
