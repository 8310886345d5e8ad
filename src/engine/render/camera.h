#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/reflect/enum_names.h"
#include "engine/scene/component.h"

namespace tarnwick {

class RenderTexture;

/// The area that screens are designed for, in canvas units.
inline constexpr Vec2 kDesignSize{2560, 1440};

enum class CameraClear {
    Color,  ///< Paints its background over whatever earlier cameras drew.
    Depth,  ///< Draws in front of it.
};
TARNWICK_ENUM(CameraClear, Color, Depth);

/// An orthographic view of the world, centred on its object. Screen positions are pixels from the bottom left;
/// viewport positions run from (0, 0) there to (1, 1).
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    /// Half the height of the view, in world units. At 0 the view just contains `kDesignSize`, so that one world unit
    /// is one unit of a canvas with the default scaler.
    float OrthographicSize = 0;
    /// Cameras draw from the lowest depth to the highest, and overlay canvases after them all.
    float Depth = 0;
    CameraClear ClearMode = CameraClear::Color;
    Color BackgroundColor = Color::Black();
    /// The layers whose root canvases it draws.
    std::vector<Layer> CullingMask{Layer::Default, Layer::UI, Layer::Hit};
    /// While set, the camera draws here instead of on the screen.
    std::shared_ptr<RenderTexture> TargetTexture;

    void Describe(Fields& fields) override;

    /// The first running camera on an object tagged `kMainTag`; empty if there is none.
    static Ref<Camera> Main();
    /// The running cameras in drawing order.
    static std::vector<Ref<Camera>> All();

    /// The world's height in view, halved.
    float HalfHeight() const;
    /// From the world to a target of this many pixels, which shows the same height as the screen does.
    Affine WorldToPixels(Vec2 targetSize) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;

    /// Draws what it sees now into `TargetTexture`, even while disabled. Throws if there is none.
    void Render();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

// An empty camera stands for an overlay canvas, where world positions are screen positions.
Vec2 WorldToScreen(Vec2 world, const Ref<Camera>& camera);
Vec2 ScreenToWorld(Vec2 screen, const Ref<Camera>& camera);
/// Empty when the object is scaled to zero.
std::optional<Vec2> ScreenToLocal(const Transform& transform, Vec2 screen, const Ref<Camera>& camera);

}  // namespace tarnwick
