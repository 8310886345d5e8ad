/*
 * Converts between world units, screen pixels and viewport fractions, and keeps the shared list of
 * running cameras. Cameras join the list when enabled and leave it when disabled; `Main` and `All`
 * read it, so neither finds a disabled one. The conversions rest on `HalfHeight`, which keeps both
 * directions in step. `Render` goes its own way: it has the stage fill a draw list and hands that
 * to the target texture.
 */
#include "engine/render/camera.h"

#include "engine/reflect/fields.h"
#include "engine/render/canvas.h"
#include "engine/render/render_texture.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

/// The cameras that are active and enabled, in the order they became so.
struct RunningCameras {
    std::vector<Ref<Camera>> cameras;
};

std::vector<Ref<Camera>>& Running() {
    return Engine::Get<RunningCameras>().cameras;
}

}  // namespace

void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("OrthographicSize", OrthographicSize);
    fields.Add("Depth", Depth);
    fields.Add("ClearMode", ClearMode);
    fields.Add("BackgroundColor", BackgroundColor);
    fields.Add("CullingMask", CullingMask);
}

Ref<Camera> Camera::Main() {
    // Among several tagged cameras the one enabled first wins, whatever its depth.
    const auto& cameras = Running();
    const auto main = std::ranges::find_if(cameras, [](const auto& camera) { return camera->Node().HasTag(kMainTag); });
    return main == cameras.end() ? nullptr : *main;
}

std::vector<Ref<Camera>> Camera::All() {
    // Sorts a copy, since `Main` relies on the order of enabling. The stable sort keeps that order
    // among cameras of equal depth.
    std::vector<Ref<Camera>> cameras = Running();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth; });
    return cameras;
}

float Camera::HalfHeight() const {
    const Vec2 screen = Engine::Display().size;
    // A screen of 1920 by 1080 gives 1440 / 2 = 720. One of 1024 by 768 is narrower in shape, so
    // the width decides: 2560 * 768 / 1024 = 1920, halved to 960.
    return OrthographicSize > 0 ? OrthographicSize : std::max(kDesignSize.y, kDesignSize.x * screen.y / screen.x) / 2;
}

Affine Camera::WorldToPixels(Vec2 targetSize) const {
    const float pixelsPerUnit = targetSize.y / (2 * HalfHeight());
    // The camera's position lands on the middle of the target. With 1080 pixels over a half height
    // of 720, each world unit takes 0.75 pixels.
    return Affine::From(targetSize / 2 - GetTransform().Position() * pixelsPerUnit, 0, {pixelsPerUnit, pixelsPerUnit});
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToPixels(Engine::Display().size).MapPoint(world);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Vec2 size = Engine::Display().size;
    // Undoes `WorldToPixels` for the screen: the distance from the middle, times the world units
    // in a pixel.
    return GetTransform().Position() + (screen - size / 2) * (2 * HalfHeight() / size.y);
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    return WorldToScreenPoint(world) / Engine::Display().size;
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    return ScreenToWorldPoint(viewport * Engine::Display().size);
}

void Camera::Render() {
    if (!TargetTexture) {
        throw MissingObjectError(TypeName<RenderTexture>());
    }
    DrawList list;
    list.Reset(TargetTexture->Width(), TargetTexture->Height());
    Engine::Get<Stage>().DrawView(*this, list);
    TargetTexture->SetContent(std::move(list));
}

void Camera::OnEnabled() {
    // Must come before the canvases are fitted, because they may look this camera up through
    // `Main`.
    Running().emplace_back(this);
    // Canvases that woke before their camera have been standing in screen space.
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
        canvas->Fit();
    }
}

void Camera::OnDisabled() {
    std::erase(Running(), Ref<Camera>(this));
}

Vec2 WorldToScreen(Vec2 world, const Ref<Camera>& camera) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Vec2 ScreenToWorld(Vec2 screen, const Ref<Camera>& camera) {
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

std::optional<Vec2> ScreenToLocal(const Transform& transform, Vec2 screen, const Ref<Camera>& camera) {
    return transform.ToLocal(ScreenToWorld(screen, camera));
}

}  // namespace tarnwick
