#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "debugger/argument_parser.h"
#include "debugger/debugger.h"
#include "engine/imgui/gui.h"
#include "engine/math/color.h"
#include "engine/reflect/type_id.h"
#include "engine/scene/component.h"

namespace tarnwick::debugger {

class CLIDeclarations;
class FPS;

/// The last frame-rate sample as a number in the top right corner, red when low and yellow when middling.
class GUIFPS : public Component {
public:
    void Describe(Fields& fields) override;

    /// "fps.gui [show|hide]".
    static std::string CommandShowHide(const std::vector<std::string>& argv);
    static void DeclareCommands(CLIDeclarations& declare);

    /// The label's tint at this rate; white unless it is low or middling.
    Color TintFor(float fps) const;
    /// "{rate} FPS", rounded to a whole number.
    static std::string LabelFor(float fps);
    /// Where the label goes on a screen this wide, from its top left.
    static gui::GuiRect RectFor(float screenWidth) { return {screenWidth - 75, 0, 75, 30}; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnGui();

    gui::Skin _skin;
    std::weak_ptr<FPS> _fpsModule;
    int _midFPS = 20;
    int _lowFPS = 10;
    Color _midFPSColor{1, 0.92156863F, 0.015686275F, 1};
    Color _lowFPSColor{1, 0, 0, 1};
};

/// A bar graph of the last 60 frame-rate samples under a grid every 15 frames per second, the newest on the left.
class GUIFPSGraph : public Component {
public:
    static constexpr int kSampleBufferSize = 60;
    /// The graph's area, from the top left of the screen.
    static constexpr gui::GuiRect kArea{0, 10, 400, 100};

    struct Bar {
        gui::GuiRect rect;
        Color tint;
    };
    struct GridLine {
        int value;
        gui::GuiRect line;
        gui::GuiRect label;
    };

    /// "fps.graph [show|hide]".
    static std::string CommandShowHide(const std::vector<std::string>& argv);
    static void DeclareCommands(CLIDeclarations& declare);

    /// Puts a sample in front, pushing the oldest out.
    void AddSample(float fps);
    const std::array<float, kSampleBufferSize>& Samples() const { return _samples; }
    float MaxFrame() const { return _maxFrame; }

    /// The grid, for labels of this font size; none before the first sample.
    std::vector<GridLine> Grid(float fontSize) const;
    std::vector<Bar> Bars() const;
    /// Red below 10, from red to yellow up to 20, green above; half transparent.
    static Color BarTint(float sample);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnGui();

    gui::Skin _skin;
    std::weak_ptr<FPS> _fps;
    std::array<float, kSampleBufferSize> _samples{};
    float _maxFrame = 0;
};

}  // namespace tarnwick::debugger
