/*
 * Builds one shader program for a chosen set of optional steps, by putting #define lines before
 * two fixed sources. The constructor first asks the cache for the linked program; only if that
 * fails does it compile, link and store it. Either way it then sets the sampler units and looks up
 * the uniform that Use fills with the target's size before drawing. All of it needs a current
 * OpenGL context, the destructor included.
 */
#include "engine/render/quad_shader.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/render/program_cache.h"

namespace tarnwick {
namespace {

// Positions come in pixels and pixelSize is one over the target's size, so their product runs from
// 0 to 1. On a target 800 wide, x = 400 becomes 0.5 and then 0.0, the middle of clip space. The
// same product, before it is stretched, is where the holes are sampled, so that texture spans the
// whole target.
constexpr const char* kVertexSource = R"(
uniform vec2 pixelSize;
attribute vec2 position;
#if TEXTURED
attribute vec2 uv;
varying vec2 pictureUv;
#endif
#if TINTED
attribute vec4 color;
varying vec4 tint;
#endif
#if HOLED
varying vec2 targetUv;
#endif
void main() {
#if TEXTURED
    pictureUv = uv;
#endif
#if TINTED
    tint = color;
#endif
#if HOLED
    targetUv = position * pixelSize;
#endif
    gl_Position = vec4(position * pixelSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The steps build on each other in this order. A silhouette keeps only the alpha, in all four
// channels, so the tint after it gives the shape its colour. Holes come last and scale every
// channel, alpha included.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#if TEXTURED
uniform sampler2D picture;
varying vec2 pictureUv;
#endif
#if TINTED
varying vec4 tint;
#endif
#if HOLED
uniform sampler2D holes;
varying vec2 targetUv;
#endif
void main() {
#if !TEXTURED
    vec4 texel = vec4(1.0);
#elif MIPMAPPED
    // Leaning towards the larger level keeps small pictures crisp.
    vec4 texel = texture2D(picture, pictureUv, -0.6);
#else
    vec4 texel = texture2D(picture, pictureUv);
#endif
#if SILHOUETTE
    texel = texel.aaaa;
#endif
#if TINTED
    texel *= tint;
#endif
#if HOLED
    texel *= 1.0 - texture2D(holes, targetUv).a;
#endif
    gl_FragColor = texel;
})";

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked for deletion here: it lives on while it is attached, and goes with
    // the program.
    glDeleteShader(shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("OpenGL refused a shader: {}", log.data()));
    }
}

}  // namespace

QuadShader::QuadShader(Features features, const ProgramCache& cache) : _program(glCreateProgram()) {
    // Both stages get the same switches, so the varyings that one writes are those the other
    // reads. Each bool prints as 0 or 1, which #if can test.
    const std::string switches = fmt::format(
        "#define MIPMAPPED {:d}\n#define SILHOUETTE {:d}\n#define HOLED {:d}\n#define TINTED {:d}\n"
        "#define TEXTURED {:d}\n",
        features.mipmapped, features.silhouette, features.holed, features.tinted, features.textured);
    const std::string vertexSource = switches + kVertexSource;
    const std::string fragmentSource = switches + kFragmentSource;
    // The attributes' places are linked into the program, so they name it as much as its sources do.
    const std::string sources =
        fmt::format("position {} uv {} color {}\n{}\n{}", static_cast<int>(kPosition), static_cast<int>(kUv),
                    static_cast<int>(kColor), vertexSource, fragmentSource);
    if (!cache.Load(_program, sources)) {
        Attach(_program, GL_VERTEX_SHADER, vertexSource);
        Attach(_program, GL_FRAGMENT_SHADER, fragmentSource);
        // Places bound by name take effect at the next link, so this must come before Link.
        glBindAttribLocation(_program, kPosition, "position");
        glBindAttribLocation(_program, kUv, "uv");
        glBindAttribLocation(_program, kColor, "color");
        Link(_program);
        cache.Store(_program, sources);
    }

    glUseProgram(_program);
    // The units are not part of the cache's key, so they are set on loaded programs too. A program
    // built without one of these samplers gives location -1, which OpenGL silently ignores.
    glUniform1i(glGetUniformLocation(_program, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(_program, "holes"), kHolesUnit);
    _pixelSize = glGetUniformLocation(_program, "pixelSize");
}

std::vector<QuadShader::Features> QuadShader::EveryFeatures() {
    std::vector<Features> every;
    for (const bool textured : {true, false}) {
        for (const bool mipmapped : {false, true}) {
            for (const bool silhouette : {false, true}) {
                for (const bool holed : {false, true}) {
                    for (const bool tinted : {false, true}) {
                        // Of the 32 combinations 15 are left: ten with a picture, five of them
                        // mipmapped, and five of plain colour.
                        if ((mipmapped && !textured) || (silhouette && !tinted) || (holed && silhouette)) {
                            continue;
                        }
                        every.push_back({.mipmapped = mipmapped,
                                         .silhouette = silhouette,
                                         .holed = holed,
                                         .tinted = tinted,
                                         .textured = textured});
                    }
                }
            }
        }
    }
    return every;
}

QuadShader::~QuadShader() {
    glDeleteProgram(_program);
}

void QuadShader::Use(int targetWidth, int targetHeight) const {
    glUseProgram(_program);
    // Uniforms go to the program in use, so glUseProgram has to come first. Neither side may be
    // zero.
    glUniform2f(_pixelSize, 1.0F / static_cast<float>(targetWidth), 1.0F / static_cast<float>(targetHeight));
}

}  // namespace tarnwick
