#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace tarnwick {

/// A texture that a camera draws into. What the camera saw is rasterised only once it is shown or read.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    /// The picture of the last `Camera::Render`; clear before the first.
    Pixels ReadPixels() const;

    const DrawList& Content() const { return _content; }
    void SetContent(DrawList content);

private:
    DrawList _content;
};

}  // namespace tarnwick
