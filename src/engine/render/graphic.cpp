/*
 * Works out a graphic's renderer colour whenever it is read: a fade is only two colours, a start
 * and a length, so nothing here has to run per frame to advance it.
 */
#include "engine/render/graphic.h"

#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas.h"

namespace tarnwick {

void Graphic::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("Color", _color);
    fields.Add("RaycastTarget", RaycastTarget);
    fields.Add("Blend", Blend);
}

Color Graphic::RendererColor() const {
    if (_fade.seconds <= 0) {
        return _fade.to;
    }
    const auto elapsed = static_cast<float>(Engine::Time().unscaledTime - _fade.start);
    return elapsed >= _fade.seconds ? _fade.to : Lerp(_fade.from, _fade.to, elapsed / _fade.seconds);
}

void Graphic::CrossFadeColor(Color target, float seconds) {
    // The current colour is read before the old fade is overwritten, so a fade begun halfway
    // through another carries on without a jump.
    _fade = {RendererColor(), target, Engine::Time().unscaledTime, seconds};
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

}  // namespace tarnwick
