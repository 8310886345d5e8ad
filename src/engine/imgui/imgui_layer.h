#pragma once

#include <array>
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
/// in the layout phase, it raises `OnGui`, inside which the `gui` functions may be called.
class ImGuiLayer : public Tracked {
public:
    ImGuiLayer();
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    Event<>& OnGui() { return _gui; }

    /// Whether the last frame's windows drew anything.
    bool IsShowing() const { return !_triangles.empty(); }
    /// Whether the pointer is over one of the windows, or dragging in one.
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

    void RunFrame();
    void FeedInput();
    void BuildFont(float size);
    void KeepTriangles();
    void Draw(DrawList* list);

    ImGuiContext* _context = nullptr;
    std::shared_ptr<Texture> _fontTexture;
    float _fontSize = 0;
    std::vector<Triangle> _triangles;
    Event<> _gui;
};

}  // namespace tarnwick
