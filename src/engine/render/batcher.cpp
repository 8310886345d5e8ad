#include "engine/render/batcher.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/overdraw.h"

namespace tarnwick {
namespace {

using Vertex = DrawList::Vertex;

constexpr int kIndicesPerQuad = 6;

void StoreQuadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(DrawList::kMaxQuadsPerBatch * kIndicesPerQuad);
    for (int quad = 0; quad < DrawList::kMaxQuadsPerBatch; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

void PointAt(QuadShader::Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

/// Makes `texture`, which `StorePicture` has sized, the picture of the framebuffer, and binds that.
void Attach(const GlFramebuffer& framebuffer, const GlTexture& texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
}

/// Sizes `texture` for the list and makes it the bound framebuffer's picture.
void Target(const GlFramebuffer& framebuffer, const GlTexture& texture, const DrawList& list) {
    StorePicture(texture, list.Width(), list.Height(), nullptr);
    Attach(framebuffer, texture);
}

void Clear(Color32 color) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0F, color.g / 255.0F, color.b / 255.0F, color.a / 255.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

void Unpremultiply(Pixels& pixels) {
    const auto scale = [](std::uint8_t& channel, int alpha) { channel = std::min(channel * 255 / alpha, 255); };
    for (Color32& pixel : pixels.Data()) {
        if (pixel.a != 255 && pixel.a != 0) {
            scale(pixel.r, pixel.a);
            scale(pixel.g, pixel.a);
            scale(pixel.b, pixel.a);
        }
    }
}

std::span<const Vertex> Vertices(const DrawList& list, const DrawList::Batch& batch) {
    return list.Vertices().subspan(batch.firstVertex, static_cast<std::size_t>(batch.quadCount) * 4);
}

}  // namespace

Batcher::Batcher()
    : _textures([this](const DrawList& list, const GlTexture& texture) {
          const GlFramebuffer framebuffer;
          Attach(framebuffer, texture);
          Draw(list, framebuffer.Name());
      }) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    StoreQuadIndices();
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A software driver's workers are slow to start on their first task. Given one now, they start while the first
    // picture is being prepared, and not after it.
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
}

void Batcher::DrawToWindow(const DrawList& list) {
    _textures.BeginPicture(list);
    Draw(list, 0);
}

Pixels Batcher::DrawToPixels(const DrawList& list) {
    _textures.BeginPicture(list);
    const GlTexture picture;
    const GlFramebuffer framebuffer;
    Target(framebuffer, picture, list);
    Draw(list, framebuffer.Name());

    Pixels pixels(list.Width(), list.Height());
    glReadPixels(0, 0, list.Width(), list.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data().data());
    Unpremultiply(pixels);
    return pixels;
}

void Batcher::Draw(const DrawList& list, GLuint framebuffer) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, list.Width(), list.Height());
    Clear(list.Background());
    // Each group's holes are drawn when they are first needed. Drawing them all first made a software rasteriser hold
    // tens of megabytes more, and was no faster.
    std::map<int, std::size_t> holesTargets;
    std::optional<int> boundHoles;
    for (const overdraw::Piece& piece : overdraw::Plan(list, _textures.Pictures(list))) {
        const int group = piece.batch->style.holeGroup;
        if (piece.holed && !holesTargets.contains(group)) {
            if (holesTargets.size() == _holes.size()) {
                _holes.emplace_back();
            }
            HolesTarget& target = _holes[holesTargets.size()];
            holesTargets.emplace(group, holesTargets.size());
            DrawHoles(list, group, target);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glViewport(0, 0, list.Width(), list.Height());
            boundHoles.reset();
        }
        if (piece.holed && boundHoles != group) {
            boundHoles = group;
            glActiveTexture(GL_TEXTURE0 + QuadShader::kHolesUnit);
            glBindTexture(GL_TEXTURE_2D, _holes[holesTargets.at(group)].texture.Name());
            glActiveTexture(GL_TEXTURE0 + QuadShader::kPictureUnit);
        }
        DrawQuads(list, *piece.batch, piece.clip, piece.holed, piece.hidesBeneath);
    }
}

void Batcher::DrawHoles(const DrawList& list, int group, HolesTarget& target) {
    glActiveTexture(GL_TEXTURE0 + QuadShader::kHolesUnit);
    // Sizing it afresh for every picture would cost a screenful of new memory each time.
    if (list.Width() != target.width || list.Height() != target.height) {
        Target(target.framebuffer, target.texture, list);
        target.width = list.Width();
        target.height = list.Height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.Name());
    }
    glActiveTexture(GL_TEXTURE0 + QuadShader::kPictureUnit);
    glViewport(0, 0, list.Width(), list.Height());
    Clear({});
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.style.blend == BlendMode::Hole && batch.style.holeGroup == group) {
            DrawQuads(list, batch, batch.style.clip, false, false);
        }
    }
}

void Batcher::DrawQuads(const DrawList& list, const DrawList::Batch& batch, const PixelRect& clip, bool holed,
                        bool hidesBeneath) {
    const bool tinted = batch.style.silhouette || std::ranges::any_of(Vertices(list, batch), [](const Vertex& corner) {
                            return corner.tint != Color32{255, 255, 255, 255};
                        });
    const QuadShader::Features features{
        .mipmapped = _textures.Bind(batch), .silhouette = batch.style.silhouette, .holed = holed, .tinted = tinted};
    _shaders.try_emplace(features, features).first->second.Use(list.Width(), list.Height());

    (hidesBeneath ? glDisable : glEnable)(GL_BLEND);

    glScissor(clip.left, clip.bottom, clip.right - clip.left, clip.top - clip.bottom);

    const std::size_t start = batch.firstVertex * sizeof(Vertex);
    PointAt(QuadShader::kPosition, 2, GL_FLOAT, start + offsetof(Vertex, x));
    PointAt(QuadShader::kUv, 2, GL_FLOAT, start + offsetof(Vertex, u));
    PointAt(QuadShader::kColor, 4, GL_UNSIGNED_BYTE, start + offsetof(Vertex, tint));
    glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace tarnwick
