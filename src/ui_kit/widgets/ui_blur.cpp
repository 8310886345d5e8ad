/*
 * Replaces the image's sprite with a blurred copy once, on creation; an image without a sprite is
 * left as it is.
 */
#include "ui_kit/widgets/ui_blur.h"

#include "engine/render/blur.h"
#include "engine/render/image.h"

namespace tarnwick {

namespace {

constexpr int kBlurRadius = 8;

}  // namespace

void UIBlur::OnCreated() {
    const auto image = GetComponent<Image>();
    if (const auto sharp = image->GetSprite()) {
        auto blurred = std::make_shared<Texture>(GaussianBlur(sharp->GetTexture()->GetPixels(), kBlurRadius));
        // Carries over the texel scale so that the copy maps texels to units as the original did.
        image->SetSprite(std::make_shared<Sprite>(std::move(blurred), sharp->TexelsPerUnit()));
    }
}

}  // namespace tarnwick
