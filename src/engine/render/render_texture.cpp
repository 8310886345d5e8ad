/*
 * Keeps a camera's picture as a draw list, rasterised afresh on each read and marked changed only
 * when a new list differs.
 */
#include "engine/render/render_texture.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace tarnwick {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {
    _content.Reset(width, height);
}

Pixels RenderTexture::ReadPixels() const {
    return Engine::Get<Renderer>().Rasterize(_content);
}

void RenderTexture::SetContent(DrawList content) {
    // A picture cannot be part of itself.
    content.RemoveQuadsOf(*this);
    // Compared after the removal, so a list that differs only in quads of this texture changes
    // nothing.
    if (content != _content) {
        _content = std::move(content);
        MarkChanged();
    }
}

}  // namespace tarnwick
