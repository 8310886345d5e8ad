/*
 * Counts the holders of open bundles and drops an entry when its count falls to zero. Retains that
 * come before `Add` collect in a second map and move into the entry's count once the bundle
 * arrives, so an id is in at most one of the two maps.
 */
#include "content/provider/bundle_swap.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tarnwick {

void BundleSwap::Add(const std::string& bundleId, std::shared_ptr<Bundle> bundle) {
    if (Contains(bundleId)) {
        throw std::logic_error(
            fmt::format("Invalid operation: Trying to add bundle {0} to swap more than once.", bundleId));
    }
    // Two early retains give a starting count of 3: those two and the caller of `Add`.
    const auto early = _preRetainedBundles.extract(bundleId);
    _swap[bundleId] = std::make_shared<BundleSwapEntry>(
        BundleSwapEntry{bundleId, std::move(bundle), 1 + (early ? early.mapped() : 0)});
}

std::shared_ptr<BundleSwapEntry> BundleSwap::GetBundleEntry(const std::string& bundleId) const {
    if (!Contains(bundleId)) {
        throw std::logic_error(
            fmt::format("Invalid operation: Trying to release bundle {0}, but it is not in swap.", bundleId));
    }
    return _swap.at(bundleId);
}

void BundleSwap::Retain(const std::string& bundleId) {
    ++(Contains(bundleId) ? _swap.at(bundleId)->RefCount : _preRetainedBundles[bundleId]);
}

void BundleSwap::Release(const std::string& bundleId) {
    // An early retain can be taken back before the bundle arrives.
    if (const auto early = _preRetainedBundles.find(bundleId); early != _preRetainedBundles.end()) {
        if (--early->second <= 0) {
            _preRetainedBundles.erase(early);
        }
    } else if (--GetBundleEntry(bundleId)->RefCount <= 0) {
        _swap.erase(bundleId);
    }
}

}  // namespace tarnwick
