/*
 * Draws two overlays from the `FPS` module's samples: the current rate as a number, and a bar
 * graph of recent rates. Enabling a component looks the module up, hooks `OnGui` into the ImGui
 * layer and registers a test that tells the layer when to show it; disabling undoes the hooks. The
 * number is read from the module at each draw, while the graph listens for samples and keeps its
 * own buffer. Positions are worked out in layout units for a 24-pixel font and multiplied by
 * `Scale()` just before drawing.
 */
#include "debugger/modules/fps_overlays.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "debugger/cli_declarations.h"
#include "debugger/module_manager.h"
#include "debugger/modules/fps.h"
#include "debugger/windows/shared_gui.h"
#include "engine/engine.h"
#include "engine/imgui/gui_drawing.h"
#include "engine/imgui/imgui_layer.h"
#include "engine/reflect/fields.h"

namespace tarnwick::debugger {
namespace {

constexpr Color kYellow{1, 0.92156863F, 0.015686275F, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

/// The overlays are laid out for a 24-pixel font and grow with the debugger's font, as the windows do.
constexpr float kLayoutFontSize = 24;

// A 36-pixel font gives 1.5, which turns the 75 by 30 label box into 112.5 by 45 pixels.
float Scale() {
    return Engine::Get<ImGuiLayer>().FontSize() / kLayoutFontSize;
}

gui::GuiRect Scaled(const gui::GuiRect& rect, float scale) {
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

/// An overlay's skin, loaded by name when it has none yet.
void LoadSkinUnlessSet(std::shared_ptr<gui::Skin>& skin) {
    if (!skin) {
        skin = gui::LoadSkin("Skin_Console");
    }
}

/// The skin to draw with: the overlay's, or the default look until it has one.
const gui::Skin& SkinOrDefault(const std::shared_ptr<gui::Skin>& skin) {
    static const gui::Skin kDefault;
    return skin ? *skin : kDefault;
}

}  // namespace

void GUIFPS::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("_midFPS", _midFPS).Optional();
    fields.Add("_lowFPS", _lowFPS).Optional();
    fields.Add("_midFPSColor", _midFPSColor).Optional();
    fields.Add("_lowFPSColor", _lowFPSColor).Optional();
}

std::string GUIFPS::CommandShowHide(const std::vector<std::string>& argv) {
    return DebuggerSharedGUI::CommandShowHide<GUIFPS>(argv);
}

void GUIFPS::DeclareCommands(CLIDeclarations& declare) {
    declare.Command({"fps.gui", "Enables/Disables the fps counter. [show/hide]"}, &GUIFPS::CommandShowHide);
}

// The low limit is tested first, since a low rate is also below the middle one. Both limits are
// exclusive: with the defaults, 9.9 is low, 10 is middling and 20 is white.
Color GUIFPS::TintFor(float fps) const {
    if (fps < static_cast<float>(_lowFPS)) {
        return _lowFPSColor;
    }
    if (fps < static_cast<float>(_midFPS)) {
        return _midFPSColor;
    }
    return Color::White();
}

std::string GUIFPS::LabelFor(float fps) {
    return fmt::format("{:.0f} FPS", fps);
}

void GUIFPS::OnEnabled() {
    _fpsModule = ModuleManager::GetModule<FPS>();
    Engine::Get<ImGuiLayer>().OnGui().Add(this, &GUIFPS::OnGui);
    // The test captures `this`, so `OnDisabled` has to withdraw it before the component goes away.
    // It locks the weak pointer each time because the module may be unloaded while the overlay
    // stays enabled.
    Engine::Get<ImGuiLayer>().ShowWhile(*this, [this] {
        const std::shared_ptr<FPS> fps = _fpsModule.lock();
        return fps && fps->Loaded();
    });
}

void GUIFPS::OnDisabled() {
    Engine::Get<ImGuiLayer>().OnGui().Remove(this, &GUIFPS::OnGui);
    Engine::Get<ImGuiLayer>().StopShowing(*this);
}

void GUIFPS::OnStart() {
    LoadSkinUnlessSet(_skin);
}

void GUIFPS::OnGui() {
    const std::shared_ptr<FPS> fps = _fpsModule.lock();
    if (!fps || !fps->Loaded()) {
        return;
    }
    const float scale = Scale();
    const std::string label = LabelFor(fps->Fps());
    const Vec2 size = gui::MeasureText(label);
    // The screen's width is brought into layout units first, so that scaling puts the box's right
    // edge back on the screen's edge. At 1920 pixels and scale 1.5, the box starts at 1280 - 75 =
    // 1205, which becomes 1807.5, and ends at 1920.
    gui::GuiRect rect = Scaled(RectFor(gui::ScreenSize().x / scale), scale);
    // The box grows to the left for a label that would not fit.
    const float width = std::max(rect.width, size.x + 8 * scale);
    // Moves the left edge by the width gained, which keeps the right edge in place.
    rect = {rect.x + rect.width - width, rect.y, width, std::max(rect.height, size.y + 4 * scale)};
    const gui::Skin& skin = SkinOrDefault(_skin);
    gui::DrawFilledRect(rect, skin.window);
    gui::DrawText({rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2}, label,
                  skin.text * TintFor(fps->Fps()));
}

std::string GUIFPSGraph::CommandShowHide(const std::vector<std::string>& argv) {
    return DebuggerSharedGUI::CommandShowHide<GUIFPSGraph>(argv);
}

void GUIFPSGraph::DeclareCommands(CLIDeclarations& declare) {
    declare.Command({"fps.graph", "Enables/Disables the fps graph. [show/hide]"}, &GUIFPSGraph::CommandShowHide);
}

void GUIFPSGraph::AddSample(float fps) {
    std::shift_right(_samples.begin(), _samples.end(), 1);
    _samples.front() = fps;
    // Searches the whole buffer again, because the sample just pushed out may have been the
    // highest.
    _maxFrame = *std::ranges::max_element(_samples);
}

std::vector<GUIFPSGraph::GridLine> GUIFPSGraph::Grid(float fontSize) const {
    std::vector<GridLine> grid;
    // Without a positive maximum the heights below would divide by zero.
    if (_maxFrame <= 0) {
        return grid;
    }
    const float bottom = kArea.y + kArea.height;
    for (int value = 0; value <= static_cast<int>(_maxFrame); value += 15) {
        const float y = bottom - static_cast<float>(value) / _maxFrame * kArea.height;
        grid.push_back({value, {kArea.x, y, kArea.width, 1}, {kArea.x + kArea.width, y - fontSize / 2, 200, fontSize}});
    }
    return grid;
}

std::vector<GUIFPSGraph::Bar> GUIFPSGraph::Bars() const {
    std::vector<Bar> bars;
    const float width = kArea.width / kSampleBufferSize;
    const float bottom = kArea.y + kArea.height;
    for (int index = 0; index < kSampleBufferSize; ++index) {
        const float sample = _samples[static_cast<std::size_t>(index)];
        // Slots not yet filled hold 0 and get no bar. A positive sample also means that
        // `_maxFrame` is at least as large, so the division below is sound.
        if (sample <= 0) {
            continue;
        }
        // The highest sample fills the area: with a maximum of 60, a sample of 30 is 50 units
        // high.
        const float height = sample / _maxFrame * kArea.height;
        bars.push_back({{static_cast<float>(index) * width, bottom - height, width, height}, BarTint(sample)});
    }
    return bars;
}

Color GUIFPSGraph::BarTint(float sample) {
    Color tint = kGreen;
    if (sample < 10) {
        tint = kRed;
    } else if (sample < 20) {
        // Blends by the distance above 10: a sample of 15 lies halfway between red and yellow. At
        // 20 the colour jumps from nearly yellow to green.
        tint = kRed + (kYellow - kRed) * ((sample - 10) / 10);
    }
    return tint.WithAlpha(0.5F);
}

void GUIFPSGraph::OnEnabled() {
    _fps = ModuleManager::GetModule<FPS>();
    // Samples from before the overlay was disabled would otherwise sit next to new ones with the
    // gap unseen.
    _samples.fill(0);
    if (const auto fps = _fps.lock()) {
        fps->Sample().Add(this, &GUIFPSGraph::AddSample);
    }
    Engine::Get<ImGuiLayer>().OnGui().Add(this, &GUIFPSGraph::OnGui);
    Engine::Get<ImGuiLayer>().ShowWhile(*this, [this] {
        const std::shared_ptr<FPS> fps = _fps.lock();
        return fps && fps->Loaded();
    });
}

void GUIFPSGraph::OnDisabled() {
    if (const auto fps = _fps.lock()) {
        fps->Sample().Remove(this, &GUIFPSGraph::AddSample);
    }
    Engine::Get<ImGuiLayer>().OnGui().Remove(this, &GUIFPSGraph::OnGui);
    Engine::Get<ImGuiLayer>().StopShowing(*this);
}

void GUIFPSGraph::OnStart() {
    LoadSkinUnlessSet(_skin);
}

void GUIFPSGraph::OnGui() {
    const std::shared_ptr<FPS> fps = _fps.lock();
    if (!fps || !fps->Loaded()) {
        return;
    }
    const gui::Skin& skin = SkinOrDefault(_skin);
    const float scale = Scale();
    // Labels that would overlap the one below are left out; their lines stay. The glyphs leave blank the top fifth of
    // a line, which may overlap.
    float freeBelow = std::numeric_limits<float>::infinity();
    // The font size goes in as layout units, and scaling the label's box turns it back into
    // pixels.
    for (const GridLine& line : Grid(gui::FontSize() / scale)) {
        gui::DrawFilledRect(Scaled(line.line, scale), skin.text.WithAlpha(0.5F));
        const gui::GuiRect label = Scaled(line.label, scale);
        // The top line's label would rise above the screen.
        const float top = std::max(label.y, 0.0F);
        // `freeBelow` is the top of the last label drawn, and infinity lets the first one through.
        // At scale 1 with a 24-pixel font and a maximum of 120, lines are 12.5 apart: the label at
        // 98 is drawn, the one at 85.5 would reach 104.7 and is skipped, and the one at 73 reaches
        // 92.2 and is drawn.
        if (top + label.height * 0.8F <= freeBelow) {
            gui::DrawText({label.x, top}, fmt::format(" {} FPS", line.value), skin.text);
            freeBelow = top;
        }
    }
    // Bars come after the grid and are half transparent, so the lines show through them.
    for (const Bar& bar : Bars()) {
        gui::DrawFilledRect(Scaled(bar.rect, scale), bar.tint);
    }
}

}  // namespace tarnwick::debugger
