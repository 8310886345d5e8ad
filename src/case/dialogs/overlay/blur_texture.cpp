/*
 * Blurs a picture by way of a small camera capture. SetBlurTexture sets the source and switches
 * the camera on; the Blur routine captures at the end of the frame, blurs on a background job,
 * fills the destination and cleans up through Stop.
 */
#include "case/dialogs/overlay/blur_texture.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/blur.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/scene/background_work.h"

namespace tarnwick {

namespace {

/// The capture is this many times smaller than the screen in each direction.
constexpr int kReduction = 4;

// Scales by the larger ratio, so the picture fills the parent and may overhang it. A 100 by 50
// picture in a 200 by 200 parent has ratios 2 and 4, and becomes 400 by 200.
void CoverParent(Image& image) {
    const Vec2 ratio = image.Node().Parent()->transform.Size() / image.NativeSize();
    image.GetTransform().SetSize(image.NativeSize() * std::max(ratio.x, ratio.y));
}

}  // namespace

void BlurTexture::Describe(Fields& fields) {
    BaseView::Describe(fields);
    fields.Add("source", source);
    fields.Add("destination", destination);
    fields.Add("camera", camera);
    fields.Add("blurRadius", _blurRadius);
}

void BlurTexture::SetBlurTexture(std::shared_ptr<Sprite> picture) {
    source->SetSprite(std::move(picture));
    camera->SetActive(true);
    StartRoutine(Blur());
}

void BlurTexture::Stop() {
    StopAllRoutines();
    source->SetSprite(nullptr);
    camera->SetActive(false);
}

Routine BlurTexture::Blur() {
    co_await EndOfFrame();
    const auto pixels = std::make_shared<Pixels>(Capture());
    // The job shares ownership of the pixels and copies the radius, so it touches neither the view
    // nor the routine's frame if Stop abandons the blur meanwhile.
    co_await Engine::Get<BackgroundWork>().Run(
        [pixels, radius = _blurRadius] { *pixels = GaussianBlur(*pixels, radius); });

    destination->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(std::move(*pixels))));
    // Stop comes before the event, because a listener that starts another blur would otherwise
    // have it stopped right here.
    Stop();
    Blurred.Dispatch();
}

Pixels BlurTexture::Capture() const {
    // A 1920 by 1080 screen gives 480 by 270. The lower bound of 1 keeps a tiny screen from asking
    // for a texture of size zero.
    const auto reduced = [](float pixels) { return std::max(static_cast<int>(pixels) / kReduction, 1); };
    const Vec2 screen = Engine::Display().size;
    CoverParent(*source);
    camera->TargetTexture = std::make_shared<RenderTexture>(reduced(screen.x), reduced(screen.y));
    camera->Render();
    // The exchange detaches the texture from the camera, and it is released once its pixels are
    // read.
    return std::exchange(camera->TargetTexture, nullptr)->ReadPixels();
}

}  // namespace tarnwick
