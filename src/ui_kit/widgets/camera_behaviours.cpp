/*
 * Connects cameras with canvases and controls when a camera draws. One component finds or makes a
 * camera for its canvas after common start-up, one rescales a canvas on each late update to fill
 * the view, and one renders its camera by hand.
 */
#include "ui_kit/widgets/camera_behaviours.h"

#include <algorithm>

#include "engine/reflect/fields.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "frame/contexts/common_startup.h"

namespace tarnwick {

namespace {

Ref<Camera> CreateMainCamera() {
    const auto object = SceneObject::Create("MainCamera");
    object->tags.emplace_back(Camera::kMainTag);
    return object->AddComponent<Camera>();
}

}  // namespace

void AssignCamera::Describe(Fields& fields) {
    fields.Add("AssignedCameraType", AssignedCameraType);
    fields.Add("NameOrTag", NameOrTag);
}

void AssignCamera::OnCreated() {
    // If start-up is already over, the camera is assigned at once instead of waiting for the
    // event.
    if (auto& startup = Engine::Get<CommonStartup>(); startup.CommonStartupIsCompleted()) {
        Assign();
    } else {
        startup.CommonStartupCompletedEvent.AddOnce(this, &AssignCamera::Assign);
    }
}

void AssignCamera::Assign() {
    const auto canvas = GetComponent<Canvas>();
    // With no canvas or no camera found, the canvas is left as it is.
    if (const auto camera = canvas ? FindCamera() : nullptr) {
        canvas->SetWorldCamera(camera);
    }
}

Ref<Camera> AssignCamera::FindCamera() const {
    if (AssignedCameraType == CameraType::Main) {
        const auto main = Camera::Main();
        return main ? main : CreateMainCamera();
    }
    if (NameOrTag.empty()) {
        return nullptr;
    }
    if (AssignedCameraType == CameraType::ByName) {
        const auto named = FindObject(NameOrTag);
        return named ? named->GetComponent<Camera>() : nullptr;
    }
    // Only the first tagged object counts: if it has no camera, the result is null.
    const auto tagged = Engine::Get<World>().FindAllWithTag(NameOrTag);
    return tagged.empty() ? nullptr : tagged.front()->GetComponent<Camera>();
}

void CameraFiller::Describe(Fields& fields) {
    fields.Add("vfxCanvas", _vfxCanvas);
}

void CameraFiller::OnStart() {
    // Taken once, before any scaling, so that each later scale starts from the same size and does
    // not build on the last.
    _originalDimensions = _vfxCanvas->GetTransform().Size();
    OnLateUpdate();
}

void CameraFiller::OnLateUpdate() {
    const Vec2 screen = Engine::Display().size;
    const float unitsPerPixel = 2 * GetComponent<Camera>()->HalfHeight() / screen.y;
    // The larger ratio covers the view; the smaller would leave gaps. With half height 5 and a
    // screen of 1000 by 500, a pixel is 0.02 units. A canvas of 500 by 500 gets 0.02 * 2 = 0.04
    // and spans 20 by 20 units over a view of 20 by 10.
    const float scale = unitsPerPixel * std::max(screen.x / _originalDimensions.x, screen.y / _originalDimensions.y);
    _vfxCanvas->GetTransform().scale = {scale, scale};
}

void UpdateRenderTexture::OnStart() {
    // A disabled camera does not draw by itself, which leaves the drawing to the explicit Render
    // in OnLateUpdate.
    GetComponent<Camera>()->SetEnabled(false);
}

void UpdateRenderTexture::OnLateUpdate() {
    GetComponent<Camera>()->Render();
}

}  // namespace tarnwick
