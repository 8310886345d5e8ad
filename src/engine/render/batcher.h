#pragma once

#include <deque>
#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"
#include "engine/render/quad_shader.h"
#include "engine/render/texture_residency.h"

namespace tarnwick {

/// Rasterises draw lists with OpenGL ES 2, drawing what the overdraw planner leaves of them. It must not outlive its
/// context.
class Batcher {
public:
    Batcher();

    void DrawToWindow(const DrawList& list);
    Pixels DrawToPixels(const DrawList& list);

private:
    /// The alpha of a group's holes, for its holed graphics to be cut by.
    struct HolesTarget {
        GlTexture texture;
        GlFramebuffer framebuffer;
        int width = 0;
        int height = 0;
    };

    // Once a list's textures are uploaded, they tell which pixels of it nobody will see.
    void Draw(const DrawList& list, GLuint framebuffer);
    void DrawHoles(const DrawList& list, int group, HolesTarget& target);
    void DrawQuads(const DrawList& list, const DrawList::Batch& batch, const PixelRect& clip, bool holed,
                   bool hidesBeneath);

    TextureResidency _textures;
    std::map<QuadShader::Features, QuadShader> _shaders;
    GlBuffer _vertices;
    GlBuffer _indices;
    /// As many as the most groups with holes in one picture. Each keeps its size from picture to picture.
    std::deque<HolesTarget> _holes;
};

}  // namespace tarnwick
