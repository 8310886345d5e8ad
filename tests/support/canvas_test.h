/*
 * Gives tests a canvas and helpers that hang cameras and images on new scene objects. The objects
 * need a running engine, which the base class has started by the time `canvas` is initialised.
 */
#pragma once

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "support/engine_test.h"

namespace tarnwick {

/// An engine with an overlay canvas whose units are pixels.
class CanvasTest : public EngineTest {
protected:
    static Ref<Canvas> AddCanvas(RenderMode mode = RenderMode::Overlay, const Ref<SceneObject>& parent = {}) {
        const Ref<Canvas> added = SceneObject::Create("Canvas", parent)->AddComponent<Canvas>();
        added->SetMode(mode);
        return added;
    }

    static Ref<Camera> AddMainCamera() {
        const Ref<SceneObject> object = SceneObject::Create("Camera");
        object->tags.emplace_back(Camera::kMainTag);
        return object->AddComponent<Camera>();
    }

    /// `area` is measured from the bottom left of the parent.
    static Ref<Image> AddImage(const Ref<Component>& parent, const Rect& area, Color color = Color::White()) {
        const Ref<Image> image = SceneObject::Create("Image", parent->Object())->AddComponent<Image>();
        // Both anchors at zero pin the image to the parent's bottom left, so the offsets are the
        // area itself: from (10, 20) to (110, 70) makes it 100 by 50. This replaces the whole
        // transform, so it must come before the offsets.
        image->GetTransform() = {.anchorMin = {}, .anchorMax = {}};
        image->GetTransform().SetOffsets(area.min, area.max);
        image->SetColor(color);
        return image;
    }

    Ref<Canvas> canvas = AddCanvas();
};

}  // namespace tarnwick
