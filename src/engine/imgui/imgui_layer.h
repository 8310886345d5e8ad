#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"

struct ImGuiContext;

namespace tarnwick {

class DrawList;
class Texture;

/// The immediate-mode windows drawn over the game, for debugging: `Engine::Get<ImGuiLayer>()`.
///
/// Its input is the engine's, so that the fingers, the mouse and the keys of a frame reach it as they reach the
/// game, and it draws through the renderer as quads over the stage, so that screenshots show it too. Once a frame,
/// in the layout phase, it raises `OnGui`, inside which the `gui` functions may be called: but only while something
/// asked through `ShowWhile` has anything to show, so that closed windows cost the game nothing.
class ImGuiLayer : public Tracked {
public:
    ImGuiLayer();
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    Event<>& OnGui() { return _gui; }

    /// Asks before each frame whether the owner has anything to show, or an input to catch, in it; the layer begins
    /// a frame only while one of these says yes. The question only looks, and goes with its owner. Asked again for
    /// one owner, it replaces the earlier one.
    void ShowWhile(const Tracked& owner, std::function<bool()> wanted);
    void StopShowing(const Tracked& owner);
    /// How many frames the layer has begun.
    std::uint64_t FramesBegun() const { return _framesBegun; }

    /// Whether the last frame's windows drew anything.
    bool IsShowing() const { return !_triangles.empty(); }
    /// Whether the pointer is over one of the last frame's windows, or dragging in one.
    bool WantsPointer() const;
    /// Whether one of the last frame's windows that take input lies over a point in pixels from the bottom left.
    bool Covers(Vec2 screenPoint) const;
    /// The height of a line of text, in pixels, which grows with the screen.
    float FontSize() const { return _fontSize; }

private:
    struct Triangle {
        std::array<Vec2, 3> corners;
        std::array<Vec2, 3> uvs;
        Color tint;
        /// In pixels from the bottom left.
        Rect clip;
    };

    struct Demand {
        Lifeline owner;
        std::function<bool()> wanted;
    };

    bool IsWanted();
    static bool IsPointerDown();
    void RunFrame();
    void FeedInput();
    void BuildFont(float size);
    void KeepTriangles();
    void Draw(DrawList* list);

    ImGuiContext* _context = nullptr;
    std::shared_ptr<Texture> _fontTexture;
    float _fontSize = 0;
    std::vector<Triangle> _triangles;
    std::vector<Demand> _demands;
    bool _ranFrame = false;
    /// As of the last step, whether or not a frame began in it.
    bool _pointerDown = false;
    std::uint64_t _framesBegun = 0;
    Event<> _gui;
};

}  // namespace tarnwick
