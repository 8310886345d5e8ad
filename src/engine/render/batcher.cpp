#include "engine/render/batcher.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ranges>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/overdraw.h"
#include "engine/render/render_texture.h"

namespace tarnwick {
namespace {

using Vertex = DrawList::Vertex;

constexpr int kIndicesPerQuad = 6;
/// Enough for a room's background beside what blinks in and out of sight.
constexpr int kMostUnseenTexels = 4 << 20;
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

/// The next smaller level of a premultiplied picture, whose sides are halved and rounded down.
Pixels NextLevel(const Pixels& level) {
    Pixels next(std::max(level.Width() / 2, 1), std::max(level.Height() / 2, 1));
    for (int y = 0; y < next.Height(); ++y) {
        const auto lower = level.Row(2 * y);
        const auto upper = level.Row(std::min(2 * y + 1, level.Height() - 1));
        const std::span<Color32> row = next.Row(y);
        for (int x = 0; x < next.Width(); ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, level.Width() - 1);
            const auto average = [&](std::uint8_t Color32::*channel) {
                const int sum =
                    lower[left].*channel + lower[right].*channel + upper[left].*channel + upper[right].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            row[x] = {average(&Color32::r), average(&Color32::g), average(&Color32::b), average(&Color32::a)};
        }
    }
    return next;
}

/// Stores the smaller levels of the bound texture, whose whole picture is `level`, and answers their texels.
int StoreMipmaps(Pixels level) {
    int texels = 0;
    for (int number = 1; level.Width() > 1 || level.Height() > 1; ++number) {
        level = NextLevel(level);
        texels += level.Width() * level.Height();
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Data().data());
    }
    return texels;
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

/// How many pixels of `area` one texel of a picture of `width` spans along one side, and some more: what filtering
/// one texel may reach into.
float FilterReach(const Rect& area, int width) {
    return 2 * std::max(area.Width() / static_cast<float>(std::max(width, 1)), 1.0F) + 1;
}

/// Whether one quad of four opaque corners is upright and covers the whole target.
bool CoversOpaquely(std::span<const Vertex> quad, Vec2 target) {
    const auto [left, right] = std::ranges::minmax(quad | std::views::transform(&Vertex::x));
    const auto [bottom, top] = std::ranges::minmax(quad | std::views::transform(&Vertex::y));
    const bool upright = std::ranges::all_of(quad, [&](const Vertex& corner) {
        return (corner.x == left || corner.x == right) && (corner.y == bottom || corner.y == top);
    });
    return upright && left <= 0 && bottom <= 0 && right >= target.x && top >= target.y &&
           std::ranges::all_of(quad, [](const Vertex& corner) { return corner.tint.a == 255; });
}

int Area(const PixelRect& rect) {
    return overdraw::IsEmpty(rect) ? 0 : (rect.right - rect.left) * (rect.top - rect.bottom);
}

std::span<const Vertex> Vertices(const DrawList& list, const DrawList::Batch& batch) {
    return list.Vertices().subspan(batch.firstVertex, static_cast<std::size_t>(batch.quadCount) * 4);
}

/// Where the corners lie, in pixels.
Rect Area(std::span<const Vertex> corners) {
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Vertex::x));
    const auto [bottom, top] = std::ranges::minmax(corners | std::views::transform(&Vertex::y));
    return {{left, bottom}, {right, top}};
}

/// The pixels that a batch's quads may touch.
PixelRect Bounds(const DrawList& list, const DrawList::Batch& batch) {
    const auto corners = Vertices(list, batch);
    return corners.empty() ? PixelRect{} : overdraw::PixelsAround(Area(corners));
}

}  // namespace

Batcher::Batcher() : _canMipmap(SDL_GL_ExtensionSupported("GL_OES_texture_npot") == SDL_TRUE) {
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
        const auto [entry, isNew] = details.try_emplace(batch.picture.get());
        entry->second.most = std::max({entry->second.most, batch.mostDetail, leastDetail});
        if (!batch.avoidsMipmaps) {
            entry->second.leastMipmapped = std::min(entry->second.leastMipmapped, batch.leastDetail);
        }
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
    // Before any drawing, which making them would break off.
    MakeMipmaps(list);
}

void Batcher::Upload(const std::shared_ptr<Texture>& texture, const Details& details) {
    Uploaded& uploaded = _textures[texture];
    uploaded.lastUse = _pictureCount;
    const float scale =
        texture->CanShrink() ? std::max(ScaleFor(details.at(texture.get()).most), texture->_largestDrawnScale) : 1;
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
    uploaded.middle = overdraw::Premultiply(texels);
    uploaded.scale = static_cast<float>(texels.Width()) / static_cast<float>(std::max(texture->Width(), 1));
    texture->_largestDrawnScale = std::max(texture->_largestDrawnScale, scale);
    uploaded.texels = texels.Width() * texels.Height();
    uploaded.width = texels.Width();
    Store(uploaded.object, texels.Width(), texels.Height(), texels.Data().data());
    if (_canMipmap && details.at(texture.get()).leastMipmapped < kLeastUnmipmappedDetail * uploaded.scale) {
        uploaded.texels += StoreMipmaps(std::move(texels));
        uploaded.hasMipmaps = true;
    }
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
    for (const Piece& piece : Plan(list)) {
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
        DrawQuads(list, *piece.batch, piece.clip, piece.holed);
    }
}

std::vector<Batcher::Piece> Batcher::Plan(const DrawList& list) const {
    const std::map<int, Holes> holes = FindHoles(list);
    const std::span<const DrawList::Batch> batches = list.Batches();
    const Cover cover = FindCover(list, holes);
    std::vector<Piece> pieces;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        if (batch.style.blend == BlendMode::Hole) {
            continue;
        }
        // Cut down to where its quads are, a batch falls into fewer pieces, each of which costs the rasteriser.
        PixelRect clip = overdraw::Intersection(batch.style.clip, Bounds(list, batch));
        if (index < cover.batch) {
            clip = overdraw::Intersection(clip, cover.seenThrough);
        }
        const PixelRect clear = ClearMiddle(list, batch);
        const auto add = [&](const PixelRect& part, bool holed) {
            for (const PixelRect& piece : overdraw::Without(part, clear)) {
                pieces.push_back({&batch, piece, holed});
            }
        };
        const auto hole = holes.find(batch.style.holeGroup);
        if (batch.style.blend != BlendMode::Holed || hole == holes.end()) {
            add(clip, false);
            continue;
        }
        // Away from the holes, a holed graphic is an ordinary one, which costs half as much, and where they cut it
        // whole it is not drawn at all.
        for (const PixelRect& part : overdraw::Without(clip, hole->second.reach)) {
            add(part, false);
        }
        for (const PixelRect& part :
             overdraw::Without(overdraw::Intersection(clip, hole->second.reach), hole->second.whole)) {
            add(part, true);
        }
    }
    return pieces;
}

std::map<int, Batcher::Holes> Batcher::FindHoles(const DrawList& list) const {
    std::map<int, Holes> holes;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.style.blend != BlendMode::Hole) {
            continue;
        }
        Holes found;
        const auto vertices = Vertices(list, batch);
        for (std::size_t first = 0; first < vertices.size(); first += 4) {
            const auto quad = vertices.subspan(first, 4);
            found.reach = overdraw::Union(found.reach, overdraw::PixelsAround(Area(quad)));
            const auto whole = overdraw::WholePictureArea(quad);
            if (whole && std::ranges::all_of(quad, [](const Vertex& corner) { return corner.tint.a == 255; })) {
                const Uploaded& uploaded = _textures.at(batch.picture);
                const PixelRect inside =
                    overdraw::PixelsInside(*whole, uploaded.middle.opaque, FilterReach(*whole, uploaded.width));
                if (Area(inside) > Area(found.whole)) {
                    found.whole = inside;
                }
            }
        }
        found.reach = overdraw::Intersection(found.reach, batch.style.clip);
        found.whole = overdraw::Intersection(found.whole, batch.style.clip);
        if (overdraw::IsEmpty(found.reach)) {
            continue;
        }
        const auto [entry, isNew] = holes.try_emplace(batch.style.holeGroup, found);
        if (!isNew) {
            entry->second.reach = overdraw::Union(entry->second.reach, found.reach);
            if (Area(found.whole) > Area(entry->second.whole)) {
                entry->second.whole = found.whole;
            }
        }
    }
    return holes;
}

PixelRect Batcher::ClearMiddle(const DrawList& list, const DrawList::Batch& batch) const {
    if (batch.quadCount != 1) {
        return {};
    }
    const auto area = overdraw::WholePictureArea(Vertices(list, batch));
    if (!area) {
        return {};
    }
    const Uploaded& uploaded = _textures.at(batch.picture);
    return overdraw::PixelsInside(*area, uploaded.middle.clear, FilterReach(*area, uploaded.width));
}

Batcher::Cover Batcher::FindCover(const DrawList& list, const std::map<int, Holes>& holes) const {
    const PixelRect whole{0, 0, list.Width(), list.Height()};
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (std::size_t index = batches.size(); index-- > 0;) {
        const DrawList::Batch& batch = batches[index];
        const bool mayCover = (batch.style.blend == BlendMode::Normal || batch.style.blend == BlendMode::Holed) &&
                              !batch.style.silhouette && batch.style.clip == whole && IsOpaque(batch.picture);
        if (!mayCover) {
            continue;
        }
        const auto vertices = Vertices(list, batch);
        for (std::size_t first = 0; first < vertices.size(); first += 4) {
            if (CoversOpaquely(vertices.subspan(first, 4), list.Size())) {
                const auto hole = holes.find(batch.style.holeGroup);
                const bool holed = batch.style.blend == BlendMode::Holed && hole != holes.end();
                return {.batch = index, .seenThrough = holed ? hole->second.reach : PixelRect{}};
            }
        }
    }
    return {};
}

bool Batcher::IsOpaque(const std::shared_ptr<Texture>& texture) const {
    return _textures.at(texture).middle.opaque >= 1;
}

bool Batcher::HidesBeneath(const DrawList& list, const DrawList::Batch& batch, bool holed) const {
    const bool blendsOver = batch.style.blend == BlendMode::Normal || (batch.style.blend == BlendMode::Holed && !holed);
    return blendsOver && IsOpaque(batch.picture) &&
           std::ranges::all_of(Vertices(list, batch), [](const Vertex& vertex) { return vertex.tint.a == 255; });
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
            DrawQuads(list, batch, batch.style.clip, false);
        }
    }
}

void Batcher::DrawQuads(const DrawList& list, const DrawList::Batch& batch, const PixelRect& clip, bool holed) {
    const bool tinted = batch.style.silhouette || std::ranges::any_of(Vertices(list, batch), [](const Vertex& corner) {
                            return corner.tint != Color32{255, 255, 255, 255};
                        });
    const QuadShader::Features features{
        .mipmapped = Bind(batch), .silhouette = batch.style.silhouette, .holed = holed, .tinted = tinted};
    _shaders.try_emplace(features, features).first->second.Use(list.Width(), list.Height());

    (HidesBeneath(list, batch, holed) ? glDisable : glEnable)(GL_BLEND);

    glScissor(clip.left, clip.bottom, clip.right - clip.left, clip.top - clip.bottom);

    const std::size_t start = batch.firstVertex * sizeof(Vertex);
    PointAt(QuadShader::kPosition, 2, GL_FLOAT, start + offsetof(Vertex, x));
    PointAt(QuadShader::kUv, 2, GL_FLOAT, start + offsetof(Vertex, u));
    PointAt(QuadShader::kColor, 4, GL_UNSIGNED_BYTE, start + offsetof(Vertex, tint));
    glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
}

bool Batcher::WantsMipmaps(const DrawList::Batch& batch) const {
    return _canMipmap && !batch.avoidsMipmaps &&
           batch.leastDetail < kLeastUnmipmappedDetail * _textures.at(batch.picture).scale;
}

void Batcher::MakeMipmaps(const DrawList& list) {
    // The driver makes them by drawing, which costs a software rasteriser as much as many pictures of that size.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (Uploaded& uploaded = _textures.at(batch.picture); !uploaded.hasMipmaps && WantsMipmaps(batch)) {
            glBindTexture(GL_TEXTURE_2D, uploaded.object.Name());
            glGenerateMipmap(GL_TEXTURE_2D);
            uploaded.hasMipmaps = true;
            // The smaller levels take a third as much again.
            uploaded.texels += uploaded.texels / 3;
        }
    }
}

bool Batcher::Bind(const DrawList::Batch& batch) {
    const Uploaded& uploaded = _textures.at(batch.picture);
    const bool mipmapped = WantsMipmaps(batch);
    glBindTexture(GL_TEXTURE_2D, uploaded.object.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    return mipmapped;
}

}  // namespace tarnwick
