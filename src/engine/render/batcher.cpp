#include "engine/render/batcher.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace tarnwick {
namespace {

using Vertex = DrawList::Vertex;

constexpr int kIndicesPerQuad = 6;
/// Enough for a room's background beside what blinks in and out of sight.
constexpr int kMostUnseenTexels = 6 << 20;
/// Plain filtering reads four texels; a little more than that for each pixel, along a side, and it starts to skip
/// some.
const float kLeastUnmipmappedDetail = 1 / std::sqrt(4.2F);
/// Drawn up to a quarter larger than its texels, a picture softens a little. On a screen under about half the design
/// size, that spares three quarters of its memory and much of its decoding.
constexpr float kMostMagnification = 1.25F;
/// A decoded picture is at least this large a part of the whole.
constexpr float kLeastScale = 1.0F / 8;

/// Pictures are drawn for the design size. On a smaller screen even a growing one is first decoded at least this
/// large, so that it is not decoded again at each step of its growth.
float LeastDetail(const DrawList& list) {
    return std::min(list.Size().x / kDesignSize.x, list.Size().y / kDesignSize.y);
}

/// The halving of the whole picture that still shows `detail`, which decoders shrink to cheaply.
float ScaleFor(float detail) {
    float scale = 1;
    while (scale / 2 >= kLeastScale && scale / 2 * kMostMagnification >= detail) {
        scale /= 2;
    }
    return scale;
}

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

/// `texels` may be null for a texture that is about to be drawn into.
void Store(const GlTexture& texture, int width, int height, const Color32* texels) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Sizes `texture` for the list and makes it the bound framebuffer's picture.
void Target(const GlFramebuffer& framebuffer, const GlTexture& texture, const DrawList& list) {
    Store(texture, list.Width(), list.Height(), nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
}

void Clear(Color32 color) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0F, color.g / 255.0F, color.b / 255.0F, color.a / 255.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

/// Answers whether the whole picture is opaque.
bool Premultiply(Pixels& pixels) {
    bool isOpaque = true;
    const auto scale = [](std::uint8_t& channel, int alpha) { channel = (channel * alpha + 127) / 255; };
    for (Color32& pixel : pixels.Data()) {
        if (pixel.a != 255) {
            scale(pixel.r, pixel.a);
            scale(pixel.g, pixel.a);
            scale(pixel.b, pixel.a);
            isOpaque = false;
        }
    }
    return isOpaque;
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

}  // namespace

Batcher::Batcher() : _canMipmap(SDL_GL_ExtensionSupported("GL_OES_texture_npot") == SDL_TRUE) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    StoreQuadIndices();
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Batcher::DrawToWindow(const DrawList& list) {
    BeginPicture(list);
    Draw(list, 0);
}

Pixels Batcher::DrawToPixels(const DrawList& list) {
    BeginPicture(list);
    const GlTexture picture;
    const GlFramebuffer framebuffer;
    Target(framebuffer, picture, list);
    Draw(list, framebuffer.Name());

    Pixels pixels(list.Width(), list.Height());
    glReadPixels(0, 0, list.Width(), list.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data().data());
    Unpremultiply(pixels);
    return pixels;
}

void Batcher::BeginPicture(const DrawList& list) {
    ++_pictureCount;
    std::erase_if(_textures, [](const auto& entry) { return entry.first.expired(); });
    // A picture that a texture drawn into needs small and the screen needs large is decoded once, large.
    Details details;
    CollectDetails(list, details);
    Upload(list, details);
    ReleaseUnseenTextures();
}

void Batcher::ReleaseUnseenTextures() {
    // Pictures that keep coming back, as a loading screen's do, are kept before those seen only once.
    std::multimap<std::pair<bool, std::uint64_t>, std::shared_ptr<Texture>, std::greater<>> keptFirst;
    for (const auto& [held, uploaded] : _textures) {
        if (auto texture = held.lock(); texture && texture->_file && uploaded.lastUse != _pictureCount) {
            keptFirst.emplace(std::pair(texture->_uploadCount > 1, uploaded.lastUse), std::move(texture));
        }
    }
    int texels = 0;
    for (const auto& [rank, texture] : keptFirst) {
        if (const int size = _textures.at(texture).texels; texels + size <= kMostUnseenTexels) {
            texels += size;
        } else {
            _textures.erase(texture);
        }
    }
}

void Batcher::CollectDetails(const DrawList& list, Details& details) {
    const float leastDetail = LeastDetail(list);
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto [entry, isNew] = details.try_emplace(batch.picture.get(), 0.0F);
        entry->second = std::max({entry->second, batch.mostDetail, leastDetail});
        // A camera may see the texture that it draws into.
        if (const auto* rendered = dynamic_cast<const RenderTexture*>(batch.picture.get()); rendered && isNew) {
            CollectDetails(rendered->Content(), details);
        }
    }
}

void Batcher::Upload(const DrawList& list, const Details& details) {
    for (const DrawList::Batch& batch : list.Batches()) {
        Upload(batch.picture, details);
    }
}

void Batcher::Upload(const std::shared_ptr<Texture>& texture, const Details& details) {
    Uploaded& uploaded = _textures[texture];
    uploaded.lastUse = _pictureCount;
    const float scale =
        texture->CanShrink() ? std::max(ScaleFor(details.at(texture.get())), texture->_largestDrawnScale) : 1;
    if (uploaded.version == texture->Version() && uploaded.scale >= scale) {
        return;
    }
    if (uploaded.version == 0) {
        ++texture->_uploadCount;
    }
    uploaded.version = texture->Version();
    uploaded.hasMipmaps = false;
    uploaded.scale = 1;

    if (const auto* rendered = dynamic_cast<const RenderTexture*>(texture.get())) {
        Upload(rendered->Content(), details);
        const GlFramebuffer framebuffer;
        Target(framebuffer, uploaded.object, rendered->Content());
        Draw(rendered->Content(), framebuffer.Name());
        uploaded.texels = rendered->Content().Width() * rendered->Content().Height();
        return;
    }
    Pixels texels(1, 1);
    Guarded("A picture cannot be drawn", [&] { texels = texture->TakePixels(scale); });
    uploaded.isOpaque = Premultiply(texels);
    uploaded.scale = static_cast<float>(texels.Width()) / static_cast<float>(std::max(texture->Width(), 1));
    texture->_largestDrawnScale = std::max(texture->_largestDrawnScale, scale);
    uploaded.texels = texels.Width() * texels.Height();
    Store(uploaded.object, texels.Width(), texels.Height(), texels.Data().data());
}

void Batcher::Draw(const DrawList& list, GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, list.Width(), list.Height());
    Clear(list.Background());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);

    std::optional<int> groupWithHolesDrawn;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.style.blend == BlendMode::Holed && groupWithHolesDrawn != batch.style.holeGroup) {
            groupWithHolesDrawn = batch.style.holeGroup;
            DrawHoles(list, batch.style.holeGroup);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        }
        if (batch.style.blend != BlendMode::Hole) {
            DrawQuads(list, batch);
        }
    }
}

bool Batcher::IsOpaque(const DrawList& list, const DrawList::Batch& batch) const {
    const auto vertices = list.Vertices().subspan(batch.firstVertex, static_cast<std::size_t>(batch.quadCount) * 4);
    return batch.style.blend == BlendMode::Normal && _textures.at(batch.picture).isOpaque &&
           std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.tint.a == 255; });
}

void Batcher::DrawHoles(const DrawList& list, int group) {
    glActiveTexture(GL_TEXTURE0 + QuadShader::kHolesUnit);
    // Sizing it afresh for every picture would cost a screenful of new memory each time.
    if (list.Width() != _holesWidth || list.Height() != _holesHeight) {
        Target(_holesTarget, _holes, list);
        _holesWidth = list.Width();
        _holesHeight = list.Height();
    } else {
        glBindTexture(GL_TEXTURE_2D, _holes.Name());
        glBindFramebuffer(GL_FRAMEBUFFER, _holesTarget.Name());
    }
    glActiveTexture(GL_TEXTURE0 + QuadShader::kPictureUnit);
    Clear({});
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.style.blend == BlendMode::Hole && batch.style.holeGroup == group) {
            DrawQuads(list, batch);
        }
    }
}

void Batcher::DrawQuads(const DrawList& list, const DrawList::Batch& batch) {
    const QuadShader::Features features{
        .mipmapped = Bind(batch), .silhouette = batch.style.silhouette, .holed = batch.style.blend == BlendMode::Holed};
    _shaders.try_emplace(features, features).first->second.Use(list.Width(), list.Height());

    (IsOpaque(list, batch) ? glDisable : glEnable)(GL_BLEND);

    const PixelRect& clip = batch.style.clip;
    glScissor(clip.left, clip.bottom, clip.right - clip.left, clip.top - clip.bottom);

    const std::size_t start = batch.firstVertex * sizeof(Vertex);
    PointAt(QuadShader::kPosition, 2, GL_FLOAT, start + offsetof(Vertex, x));
    PointAt(QuadShader::kUv, 2, GL_FLOAT, start + offsetof(Vertex, u));
    PointAt(QuadShader::kColor, 4, GL_UNSIGNED_BYTE, start + offsetof(Vertex, tint));
    glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
}

bool Batcher::Bind(const DrawList::Batch& batch) {
    Uploaded& uploaded = _textures[batch.picture];
    const bool mipmapped =
        _canMipmap && !batch.avoidsMipmaps && batch.leastDetail < kLeastUnmipmappedDetail * uploaded.scale;
    glBindTexture(GL_TEXTURE_2D, uploaded.object.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmapped && !uploaded.hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        uploaded.hasMipmaps = true;
        // The smaller levels take a third as much again.
        uploaded.texels += uploaded.texels / 3;
    }
    return mipmapped;
}

}  // namespace tarnwick
