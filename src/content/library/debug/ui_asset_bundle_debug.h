#pragma once

#if TARNWICK_DEBUGGER

#include <memory>
#include <string>
#include <vector>

#include "engine/imgui/gui.h"
#include "engine/scene/component.h"

namespace tarnwick {

struct AssetBundleInfo;

/// An overlay, in the debugging builds, of the bundles that the content manager knows: how many have loaded, their
/// memory, and a line for each that is loading or has failed. It shows for the first fifteen seconds, and after
/// that only while a bundle has failed.
class UIAssetBundleDebug : public Component {
public:
    /// How long the overlay shows when nothing has failed, in seconds.
    static constexpr double fadeTimeSpan = 15;

    /// Builds the header and the body lines from these records; answers whether a failure is among them.
    static bool BuildLabels(const std::vector<std::shared_ptr<const AssetBundleInfo>>& records);
    static const std::string& HeaderLabel();
    static const std::vector<std::string>& BodyLabels();
    /// Whether the overlay draws more than its empty label, at this time of the engine's real clock.
    static bool IsShowing(bool failureShown, double now);

    std::shared_ptr<gui::Skin> skin;

protected:
    void OnCreated() override;

private:
    void OnGui();
};

}  // namespace tarnwick

#endif
