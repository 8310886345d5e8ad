/*
 * Draws an overlay that sums up the asset bundles the content manager lists, with a line for each
 * one that is loading or has failed. OnGui fetches the records, BuildLabels turns them into
 * strings in a BundleDebugState obtained from the engine, and HeaderLabel and BodyLabels hand
 * those strings back for drawing. OnCreated registers OnGui together with a condition that tells
 * the GUI layer when to show it. Both OnGui and that condition ask IsShowing, whose first call
 * starts the fade period.
 */
#if TARNWICK_DEBUGGER

#include "content/library/debug/ui_asset_bundle_debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/library/content_manager.h"
#include "core/extensions/file_size.h"
#include "engine/engine.h"
#include "engine/imgui/imgui_layer.h"
#include "engine/reflect/enum_names.h"

namespace tarnwick {
namespace {

struct BundleDebugState {
    std::string headerLabel;
    std::vector<std::string> itemLabelList;
    std::vector<std::string> bodyLabelList;
    /// The start of the period in which the overlay shows whatever happens: the first time it is asked.
    std::optional<double> processingDateTime;
};

// HeaderLabel and BodyLabels return references into this state, so the next BuildLabels changes
// what their callers see.
BundleDebugState& State() {
    return Engine::Get<BundleDebugState>();
}

/// Whole percent, halves to the even neighbour, as the default rounding of floating point does.
long Percent(float fraction) {
    // 0.125 becomes 12.5 and rounds to 12, while 0.375 becomes 37.5 and rounds to 38.
    return std::lrint(fraction * 100);
}

std::string JoinedItems() {
    std::string line;
    for (const std::string& item : State().itemLabelList) {
        line += (line.empty() ? "" : " ") + item;
    }
    return line;
}

}  // namespace

bool UIAssetBundleDebug::BuildLabels(const std::vector<std::shared_ptr<const AssetBundleInfo>>& records) {
    BundleDebugState& state = State();
    state.bodyLabelList.clear();
    // Without records both labels end up empty, and the return comes before the share below would
    // divide zero by zero.
    if (records.empty()) {
        state.headerLabel.clear();
        return false;
    }
    int loaded = 0;
    std::int64_t current = 0;
    std::int64_t maximum = 0;
    for (const auto& record : records) {
        loaded += record->LoadState == BundleLoadState::Success ? 1 : 0;
        current += record->CurrentSizeInBytes;
        maximum += record->MaxSizeInBytes;
    }
    // The casts come before the division, as 3 / 4 in whole numbers would be 0; 3 of 4 loaded
    // gives 0.75 and prints 75%.
    const float share = static_cast<float>(loaded) / static_cast<float>(records.size());
    state.headerLabel = fmt::format("[AssetBundleManager] [{}%] Items: [{}/{}] Memory: [{}/{}]", Percent(share), loaded,
                                    records.size(), ToFileSize(current), ToFileSize(maximum));
    bool failureShown = false;
    for (const auto& record : records) {
        constexpr std::size_t kStartWidth = 20;
        // The item list is scratch space for one record, which JoinedItems reads back from the
        // state. A record that is neither in progress nor failed adds no body line.
        state.itemLabelList.clear();
        std::string start = fmt::format("[{}] [{}]", record->Id, EnumName(record->LoadState));
        // Dots fill short starts so that what follows lines up: 17 characters get three dots. The
        // larger of the two widths is taken because resize would otherwise cut a longer start off.
        start.resize(std::max(start.size(), kStartWidth), '.');
        state.itemLabelList.push_back(std::move(start));
        if (record->LoadState == BundleLoadState::InProgress) {
            state.itemLabelList.push_back(fmt::format("[{}%]", Percent(record->Progress)));
            state.bodyLabelList.push_back(JoinedItems());
        } else if (record->LoadState == BundleLoadState::Failure) {
            state.itemLabelList.push_back(fmt::format("-> <color=red>{}</color>", record->Error));
            state.bodyLabelList.push_back(JoinedItems());
            failureShown = true;
        }
    }
    return failureShown;
}

const std::string& UIAssetBundleDebug::HeaderLabel() {
    return State().headerLabel;
}

const std::vector<std::string>& UIAssetBundleDebug::BodyLabels() {
    return State().bodyLabelList;
}

bool UIAssetBundleDebug::IsShowing(bool failureShown, double now) {
    auto& start = State().processingDateTime;
    if (!start) {
        start = now;
    }
    // First asked at 100, this holds at 114.9 and no longer at 115, since 15 is not below
    // fadeTimeSpan. A failure makes it hold at any time.
    return failureShown || now - *start < fadeTimeSpan;
}

void UIAssetBundleDebug::OnCreated() {
    if (!skin) {
        skin = gui::LoadSkin("QuillDebugger/Skin_Console");
    }
    Engine::Get<ImGuiLayer>().OnGui().Add(this, &UIAssetBundleDebug::OnGui);
    // Past its first seconds the overlay shows only a failure, which needs no labels to find.
    Engine::Get<ImGuiLayer>().ShowWhile(*this, [] {
        const auto records = ContentManager::Instance()->Bundles().FindAssetBundleInfoList();
        // The records are tested first, so an empty list does not start the fade period from here.
        return !records.empty() &&
               (IsShowing(false, Engine::Time().realTime) || std::ranges::any_of(records, [](const auto& record) {
                    return record->LoadState == BundleLoadState::Failure;
                }));
    });
}

void UIAssetBundleDebug::OnGui() {
    const auto records = ContentManager::Instance()->Bundles().FindAssetBundleInfoList();
    const bool failureShown = BuildLabels(records);
    const bool showing = IsShowing(failureShown, Engine::Time().realTime);
    if (records.empty() || !showing) {
        return;
    }
    // An overlay without anything to say would be an empty box over the game.
    constexpr Vec2 kCorner{8, 8};
    gui::BeginOverlay(0, kCorner, skin ? *skin : gui::Skin{});
    gui::Label(HeaderLabel());
    for (const std::string& line : BodyLabels()) {
        // A failure line carries the color tag that BuildLabels puts around the error, hence a
        // rich label here and a plain one for the header.
        gui::RichLabel(line);
    }
    gui::EndWindow();
}

}  // namespace tarnwick

#endif
