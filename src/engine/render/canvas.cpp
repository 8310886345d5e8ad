/*
 * Fits root canvases to the screen and finds the root and the camera that a nested canvas depends
 * on. `Fit` draws these together: the scaler gives pixels per canvas unit, the camera gives world
 * units per pixel, and their product is the canvas's scale. It runs again whenever the mode, the
 * camera or the scaler's enabling changes what it reads.
 */
#include "engine/render/canvas.h"

#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/stage.h"

namespace tarnwick {

void Canvas::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("Mode", _mode);
    fields.Add("WorldCamera", _worldCamera).Optional();
    fields.Add("SortingOrder", SortingOrder);
    fields.Add("OverrideSorting", OverrideSorting);
}

void Canvas::SetMode(RenderMode mode) {
    _mode = mode;
    // In world mode this returns at once, so the canvas keeps the placement it had.
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _worldCamera = std::move(camera);
    Fit();
}

Ref<Canvas> Canvas::RootCanvas() const {
    // Walked here rather than gathered into a list: a still screen's frame asks this of each root canvas.
    Canvas* root = nullptr;
    for (const SceneObject* object = &Node(); object; object = object->ParentNode()) {
        for (const auto& component : object->Components()) {
            if (auto* canvas = dynamic_cast<Canvas*>(component.get())) {
                // The walk goes on to the top, so the outermost canvas replaces those found before
                // it. It starts at this canvas's own object, so a root is found even without
                // parents.
                root = canvas;
            }
        }
    }
    return root;
}

Ref<Camera> Canvas::EventCamera() const {
    const Canvas& root = *RootCanvas();
    if (root._mode == RenderMode::Overlay) {
        return nullptr;
    }
    // With no main camera either, the answer is empty and `Fit` places the canvas as an overlay,
    // until an enabled camera has it fitted again.
    return root._worldCamera ? root._worldCamera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = RootCanvas()->GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->PixelsPerUnit(Engine::Display().size) : 1;
}

void Canvas::Fit() {
    if (_mode == RenderMode::World || RootCanvas().Get() != this) {
        return;
    }
    const Vec2 screen = Engine::Display().size;
    const Ref<Camera> camera = EventCamera();
    const float pixelsPerUnit = ScaleFactor();
    const float worldPerPixel = camera ? 2 * camera->HalfHeight() / screen.y : 1;

    Transform& transform = GetTransform();
    // On a screen of 1920 by 1080 at 0.75 pixels per unit, the size is 2560 by 1440. An overlay is
    // scaled by 0.75; under a camera of half height 720, a pixel is 4/3 world units and the scale
    // is 1.
    transform = Placement{.sizeDelta = screen / pixelsPerUnit, .scale = Vec2{1, 1} * pixelsPerUnit * worldPerPixel};
    transform.SetPosition(ScreenToWorld(screen / 2, camera));
}

void CanvasScaler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("Mode", Mode);
    fields.Add("ReferenceResolution", ReferenceResolution);
    fields.Add("Match", Match);
    fields.Add("ScaleFactor", ScaleFactor);
}

float CanvasScaler::PixelsPerUnit(Vec2 screenSize) const {
    // For a reference of 2560 by 1440, a screen of 1920 by 1200 gives 0.75 and about 0.83.
    // `Expand` takes the smaller, so the whole reference area fits; `Shrink` takes the larger. A
    // `Match` of 0 follows the width alone, and 1 the height.
    const Vec2 ratio = screenSize / ReferenceResolution;
    switch (Mode) {
        case ScaleMode::Expand: return std::min(ratio.x, ratio.y);
        case ScaleMode::Shrink: return std::max(ratio.x, ratio.y);
        case ScaleMode::MatchWidthOrHeight: return std::pow(ratio.x, 1 - Match) * std::pow(ratio.y, Match);
        case ScaleMode::ConstantPixelSize: break;
    }
    return ScaleFactor;
}

void CanvasScaler::OnEnabled() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        // `ScaleFactor` passes over a disabled scaler, so the canvas has to be fitted anew once
        // this one counts.
        canvas->Fit();
    }
}

std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint) {
    Stage& stage = Engine::Get<Stage>();
    stage.Refresh();
    return stage.GraphicsAt(screenPoint);
}

}  // namespace tarnwick
