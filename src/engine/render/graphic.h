#pragma once

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Canvas;

/// Something seen on a canvas. It is asked for its quads anew for each picture, so a change needs no announcing.
class Graphic : public Component {
public:
    /// Whether pointers can hit its rectangle, which they can even while it is transparent.
    bool RaycastTarget = true;
    BlendMode Blend = BlendMode::Normal;

    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// A second colour, multiplied with the graphic's own, with which a control tints what it does not own.
    Color RendererColor() const;
    void SetRendererColor(Color color) { CrossFadeColor(color, 0); }
    /// Moves the renderer colour to `target`, whatever the time scale.
    void CrossFadeColor(Color target, float seconds);

    /// The nearest canvas at or above it.
    Ref<Canvas> GetCanvas() const;

    /// The size that it asks of a layout along an axis.
    virtual float PreferredSize(int /*axis*/) { return 0; }
    /// What all its quads are multiplied with.
    virtual Color Tint() const { return _color; }
    /// Adds quads in the object's own space. Colours, canvas groups and masks are applied by the list.
    virtual void Draw(DrawList& list) = 0;

protected:
    /// Its rectangle in its own space, as the list is drawn: the stage has placed it already, so that the rectangle
    /// is not worked out again through every ancestor.
    Rect PlacedRect(const DrawList& list) const { return list.Placed() ? *list.Placed() : GetTransform().LocalRect(); }

private:
    struct Fade {
        Color from;
        Color to;
        double start = 0;
        float seconds = 0;
    };

    Color _color;
    Fade _fade;
};

}  // namespace tarnwick
