/*
 * Draws the reference load with bare OpenGL ES calls. The constructor sets up the program, both
 * textures and the blend function once; each frame then moves the sprites and issues two draw
 * calls, background first. The program and attribute array stay current in the context between
 * frames, so drawing only rebinds a texture and passes new vertices.
 */
#include "bare_loop.h"

#include <SDL.h>

#include <vector>

#include "load.h"

namespace tarnwick {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec4 corner;
varying vec2 uv;
void main() {
    uv = corner.zw;
    gl_Position = vec4(corner.xy * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 uv;
void main() { gl_FragColor = texture2D(picture, uv); })";

void UseProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexSource), {GL_FRAGMENT_SHADER, kFragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Takes effect only at linking, so it must come first; Draw feeds attribute 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
}

void Upload(const GlTexture& texture, const Pixels& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Data().data());
    // The default filter expects mipmaps, and with level 0 alone the texture would sample as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // OpenGL ES 2 requires clamping for sizes that are not powers of two, such as the background's
    // 1334x750.
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
}

void Draw(const GlTexture& texture, const std::vector<Rect>& areas) {
    std::vector<Vec4> corners;
    for (const Rect& area : areas) {
        // Two triangles share the diagonal from (0, 0) to (1, 1), so 300 sprites make 1800
        // vertices in one call.
        for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            const Vec2 position = area.At(uv) / load::kScreenSize;
            corners.push_back({position.x, position.y, uv.x, uv.y});
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // Passes a pointer to client memory, so the vector must outlive the draw call that reads it.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
}

}  // namespace

BareLoop::BareLoop(const WindowOptions& options) : _window(options) {
    UseProgram();
    Upload(_background, load::Background());
    Upload(_sprite, load::SpritePicture());
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void BareLoop::RunFrame() {
    SDL_PumpEvents();
    ++_frame;
    std::vector<Rect> sprites;
    for (int sprite = 0; sprite < load::kSpriteCount; ++sprite) {
        sprites.push_back(load::SpriteArea(sprite, _frame));
    }
    glClear(GL_COLOR_BUFFER_BIT);
    // The background is opaque, as the engine finds out for itself.
    glDisable(GL_BLEND);
    Draw(_background, {{{}, load::kScreenSize}});
    glEnable(GL_BLEND);
    Draw(_sprite, sprites);
    _window.ShowFrame();
}

}  // namespace tarnwick
