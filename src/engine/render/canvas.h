#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace tarnwick {

class Graphic;

enum class RenderMode {
    Overlay,  ///< Covers the screen, in front of every camera. World positions are screen pixels.
    Camera,   ///< Covers the view of its camera, or else the main one. With neither it acts as an overlay.
    World,    ///< Stays where it is put, and every camera may see it.
};
TARNWICK_ENUM(RenderMode, Overlay, Camera, World);

/// The surface that the graphics under it are drawn on; disabling it hides them.
///
/// A root canvas sizes, centres and scales its own object, and still inherits its parent's scale. One nested in another
/// shares the root's space and only matters for hiding and sorting.
class Canvas : public Component {
public:
    /// Among the canvases of one camera, or among the overlays, higher ones are in front.
    int SortingOrder = 0;
    /// Lets a nested canvas use its own sorting order.
    bool OverrideSorting = false;

    void Describe(Fields& fields) override;

    RenderMode Mode() const { return _mode; }
    void SetMode(RenderMode mode);
    const Ref<Camera>& WorldCamera() const { return _worldCamera; }
    void SetWorldCamera(Ref<Camera> camera);

    Ref<Canvas> RootCanvas() const;
    /// The camera that relates the root canvas to the screen; empty for an overlay.
    Ref<Camera> EventCamera() const;
    /// Screen pixels for each unit of the root canvas.
    float ScaleFactor() const;

    /// Places a root canvas now, instead of before this frame's layout.
    void Fit();

protected:
    void OnCreated() override { Fit(); }
    void OnEnabled() override { Fit(); }
    void OnLateUpdate() override { Fit(); }
    void OnParentChanged() override { Fit(); }

private:
    RenderMode _mode = RenderMode::Overlay;
    Ref<Camera> _worldCamera;
};

enum class ScaleMode {
    Expand,  ///< The whole reference area is on screen, with room to spare on one axis.
    Shrink,  ///< The reference area covers the screen, and is cropped on one axis.
    MatchWidthOrHeight,
    ConstantPixelSize,
};
TARNWICK_ENUM(ScaleMode, Expand, Shrink, MatchWidthOrHeight, ConstantPixelSize);

/// Decides how many pixels a unit of its object's canvas covers. Without one, a unit is a pixel.
class CanvasScaler : public Component {
public:
    ScaleMode Mode = ScaleMode::Expand;
    Vec2 ReferenceResolution = kDesignSize;
    /// For `MatchWidthOrHeight`: 0 matches the width and 1 the height.
    float Match = 0;
    /// For `ConstantPixelSize`. The other modes leave it as authored.
    float ScaleFactor = 1;

    void Describe(Fields& fields) override;

    float PixelsPerUnit(Vec2 screenSize) const;

protected:
    void OnEnabled() override;
};

/// The raycast targets under a screen position, front first, as far as masks and canvas groups allow.
std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint);

}  // namespace tarnwick
