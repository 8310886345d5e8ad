#include "engine/render/batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/render/overdraw.h"
#include "engine/render/redraw.h"
#include "engine/render/render_texture.h"

namespace tarnwick {
namespace {

using Vertex = DrawList::Vertex;

/// Each quad is drawn as two triangles of their own, which a software rasteriser recognises as one rectangle and fills
/// far more cheaply than through indices into shared corners.
constexpr int kCornersPerQuad = 6;
constexpr std::array<int, kCornersPerQuad> kQuadCorners{0, 1, 2, 0, 2, 3};
/// Drawn into the kept picture, a frame also costs the copy of that into the window, which a software rasteriser pays
/// about as much for as for one more layer over the whole screen. A frame that changes more than this share of the
/// screen is drawn whole, straight into the window.
constexpr double kMostShareThroughCopy = 0.5;
/// Each region has every batch that reaches it drawn again, which a software rasteriser pays for by the batch as much
/// as by the pixel. A window that keeps its picture is drawn whole where its changes cover more than this share.
constexpr double kMostShareByRegions = 0.5;
/// An opaque batch this large a part of the screen, or larger, is worth a copy once it stays as it was.
constexpr double kLeastStillShare = 0.25;
/// A frame that draws more than this many screens' worth of pixels makes no copy.
constexpr double kMostScreensWithCopy = 2;
/// As many copies as a screen has large pictures, each of them as large as the screen.
constexpr std::size_t kMostStills = 2;
/// A copy is given back once this many lists of its size in a row have not drawn its batch alike, or once no list
/// has drawn it for this many frames.
constexpr int kMostListsWithoutStill = 2;
constexpr std::int64_t kFramesStillKept = 90;
/// A still's second copy, with what lies over it, is made once that has been drawn alike in this many lists in a row.
constexpr int kListsBeforeLayering = 15;

/// The corners of quads, four each, as the triangles that draw them.
void MakeTriangles(std::span<const Vertex> quads, std::vector<Vertex>& triangles) {
    triangles.clear();
    triangles.reserve(quads.size() / 4 * kCornersPerQuad);
    for (std::size_t first = 0; first + 4 <= quads.size(); first += 4) {
        for (const int corner : kQuadCorners) {
            triangles.push_back(quads[first + static_cast<std::size_t>(corner)]);
        }
    }
}

/// Into the bound array buffer.
void UploadTriangles(std::span<const Vertex> triangles) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(), GL_STREAM_DRAW);
}

/// Stores the corners of quads, four each, in the bound array buffer as the triangles that draw them.
void StoreTriangles(std::span<const Vertex> quads, std::vector<Vertex>& triangles) {
    MakeTriangles(quads, triangles);
    UploadTriangles(triangles);
}

void PointAt(QuadShader::Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

/// Points the shaders' attributes at the bound array buffer's corners.
void PointAtCorners() {
    PointAt(QuadShader::kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    PointAt(QuadShader::kUv, 2, GL_FLOAT, offsetof(Vertex, u));
    PointAt(QuadShader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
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

/// Clears only the region, and leaves the scissor test on.
void Clear(Color32 color, const PixelRect& region) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(region.left, region.bottom, region.right - region.left, region.top - region.bottom);
    glClearColor(color.r / 255.0F, color.g / 255.0F, color.b / 255.0F, color.a / 255.0F);
    glClear(GL_COLOR_BUFFER_BIT);
}

PixelRect Whole(const DrawList& list) {
    return {0, 0, list.Width(), list.Height()};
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

/// Reads the bound framebuffer, which must be as large as the list.
Pixels ReadPixels(const DrawList& list) {
    Pixels pixels(list.Width(), list.Height());
    glReadPixels(0, 0, list.Width(), list.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data().data());
    Unpremultiply(pixels);
    return pixels;
}

/// Where the list differs from one drawn before, or the whole screen if there is none.
std::vector<PixelRect> Changes(const DrawList& list, std::span<const std::uint64_t> sampling, const DrawList* before,
                               std::span<const std::uint64_t> beforeSampling) {
    const PixelRect whole = Whole(list);
    std::vector<PixelRect> regions{whole};
    if (before != nullptr) {
        regions = redraw::ChangedRegions({*before, beforeSampling}, {list, sampling});
    }
    return regions;
}

/// How large a part of the list's screen the regions cover, from 0 to 1.
double ShareOf(std::span<const PixelRect> regions, const DrawList& list) {
    std::int64_t covered = 0;
    for (const PixelRect& region : regions) {
        covered += overdraw::AreaOf(region);
    }
    const auto screen = static_cast<double>(list.Width()) * list.Height();
    return screen > 0 ? static_cast<double>(covered) / screen : 0;
}

std::span<const Vertex> Vertices(const DrawList& list, const DrawList::Batch& batch) {
    return list.Vertices().subspan(batch.firstVertex, static_cast<std::size_t>(batch.quadCount) * 4);
}

/// All that the batch's quads can touch, within its clip.
PixelRect Reach(const DrawList& list, const DrawList::Batch& batch) {
    const auto corners = Vertices(list, batch);
    if (corners.empty()) {
        return {};
    }
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Vertex::x));
    const auto [bottom, top] = std::ranges::minmax(corners | std::views::transform(&Vertex::y));
    return overdraw::Intersection(batch.style.clip, overdraw::PixelsAround({{left, bottom}, {right, top}}));
}

/// Whether the piece may be drawn from a copy of its batch, which is made unblended.
bool IsDrawnFromStill(const overdraw::Piece& piece) {
    return piece.hidesBeneath && !piece.holed;
}

GLint FirstCorner(const DrawList::Batch& batch) {
    return static_cast<GLint>(batch.firstVertex / 4 * kCornersPerQuad);
}

bool IsPowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

Batcher::TextureShape ShapeOf(int width, int height, bool hasMipmaps = false, bool nearest = false) {
    return {.powerOfTwoWide = IsPowerOfTwo(width),
            .powerOfTwoHigh = IsPowerOfTwo(height),
            .hasMipmaps = hasMipmaps,
            .nearest = nearest};
}

/// Stores a clear picture of the shape in `texture` and binds it.
void StoreShaped(const GlTexture& texture, const Batcher::TextureShape& shape) {
    // The least sides that are powers of two, or not.
    const int width = shape.powerOfTwoWide ? 2 : 3;
    const int height = shape.powerOfTwoHigh ? 2 : 3;
    const std::vector<Color32> clear(static_cast<std::size_t>(width) * height);
    StorePicture(texture, width, height, clear.data());
    if (shape.hasMipmaps) {
        glTexImage2D(GL_TEXTURE_2D, 1, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    }
    if (shape.nearest) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
}

}  // namespace

Batcher::Batcher()
    : _textures([this](const DrawList& list, const GlTexture& texture) {
          const GlFramebuffer framebuffer;
          Attach(framebuffer, texture);
          const PixelRect whole = Whole(list);
          Draw(list, framebuffer.Name(), {&whole, 1});
      }) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    // Copying between framebuffers came with OpenGL ES 3; a context of version 2 draws the copy as a quad.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    constexpr std::string_view kEs3 = "OpenGL ES 3";
    _canBlit = version != nullptr && std::strncmp(version, kEs3.data(), kEs3.size()) == 0;
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _setUp = std::make_unique<ContextHandover>([this] { SetUpDriver(); });
}

void Batcher::SetUpDriver() {
    // A software driver's workers' first task, its first compile in a run and its first draw in a context each cost it
    // milliseconds. Done now, out of sight, they are over by the time the first picture is drawn. The workers are the
    // slowest to start, so they go first.
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
    // The program of opaque pictures and of the kept picture's copy; others are compiled when first needed.
    const QuadShader::Features plain{.tinted = false};
    const QuadShader& shader = ShaderFor(plain);
    // Drawn as most pictures are, blended into the window, but clear, so that the window's picture stays as it was.
    const GlTexture picture;
    const Color32 clear{};
    StorePicture(picture, 1, 1, &clear);
    glViewport(0, 0, 1, 1);
    shader.Use(1, 1);
    glBindTexture(GL_TEXTURE_2D, picture.Name());
    const std::array<Vertex, 4> corners{
        {{0, 0, 0, 0, clear}, {1, 0, 1, 0, clear}, {1, 1, 1, 1, clear}, {0, 1, 0, 1, clear}}};
    std::vector<Vertex> triangles;
    StoreTriangles(corners, triangles);
    PointAtCorners();
    glEnable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, kCornersPerQuad);
    glFlush();
}

std::vector<Batcher::ProgramState> Batcher::EveryProgramState(int screenWidth, int screenHeight) {
    // The atlas's pages, and a picture still being decoded ahead, have sides that are powers of two, as some pictures
    // of their own do; most have neither, and a few backdrops, tinted as they fade, have one side a power of two. Only
    // pictures stored apart have smaller levels, and they are drawn without them too, where they are not squeezed.
    // Holes, and copies of what stays still, are as large as the screen, and copies are drawn opaque and untinted,
    // texel for pixel. Pictures without smaller levels, holes or a silhouette are sampled at the nearest texel where
    // they are drawn texel for pixel, as copies are.
    const std::array<TextureShape, 2> mipmapped{ShapeOf(3, 3, true), ShapeOf(2, 2, true)};
    const std::array<TextureShape, 6> sampled{ShapeOf(3, 3), ShapeOf(2, 2), ShapeOf(2, 3),
                                              ShapeOf(3, 2), mipmapped[0],  mipmapped[1]};
    const std::array<TextureShape, 4> nearest{ShapeOf(3, 3, false, true), ShapeOf(2, 2, false, true),
                                              ShapeOf(2, 3, false, true), ShapeOf(3, 2, false, true)};
    std::vector<ProgramState> every;
    for (const QuadShader::Features& features : QuadShader::EveryFeatures()) {
        const TextureShape holes = features.holed ? ShapeOf(screenWidth, screenHeight) : TextureShape{};
        std::vector<TextureShape> pictures;
        if (!features.textured) {
            pictures = {{}};
        } else if (features.mipmapped) {
            pictures.assign(mipmapped.begin(), mipmapped.end());
        } else {
            pictures.assign(sampled.begin(), sampled.end());
        }
        if (features.textured && !features.mipmapped && !features.holed && !features.silhouette) {
            pictures.insert(pictures.end(), nearest.begin(), nearest.end());
        }
        for (const TextureShape& picture : pictures) {
            every.push_back({.features = features, .picture = picture, .holes = holes});
        }
    }
    return every;
}

void Batcher::PrepareProgram() {
    if (_setUp) {
        return;
    }
    _takenSetUp.reset();
    if (!_unprepared) {
        const Vec2 screen = Engine::Display().size;
        _unprepared = EveryProgramState(static_cast<int>(screen.x), static_cast<int>(screen.y));
        std::ranges::reverse(*_unprepared);
    }
    if (_unprepared->empty()) {
        return;
    }
    const ProgramState state = _unprepared->back();
    const QuadShader& shader = ShaderFor(state.features);
    // Sampled as the pictures that want these features are, so that the driver makes what drawing them needs.
    const GlTexture holes;
    glActiveTexture(GL_TEXTURE0 + QuadShader::kHolesUnit);
    StoreShaped(holes, state.holes);
    glActiveTexture(GL_TEXTURE0 + QuadShader::kPictureUnit);
    const GlTexture picture;
    StoreShaped(picture, state.picture);
    if (state.features.mipmapped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    const GlTexture target;
    StorePicture(target, 1, 1, nullptr);
    const GlFramebuffer framebuffer;
    Attach(framebuffer, target);
    glBindTexture(GL_TEXTURE_2D, picture.Name());
    // Triangles of no size draw no pixel, but the driver readies the program for them as for any other.
    const GlBuffer buffer;
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    const std::array<Vertex, kCornersPerQuad> corners{};
    UploadTriangles(corners);
    PointAtCorners();
    for (const GLuint drawnInto : {framebuffer.Name(), GLuint{0}}) {
        glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
        glViewport(0, 0, 1, 1);
        shader.Use(1, 1);
        for (const bool blended : {true, false}) {
            // What holes cut through always shows what lies beneath, and is blended.
            if (!blended && state.features.holed) {
                continue;
            }
            (blended ? glEnable : glDisable)(GL_BLEND);
            glDrawArrays(GL_TRIANGLES, 0, kCornersPerQuad);
            _drawnStates.insert({.program = state, .blended = blended, .intoWindow = drawnInto == 0});
        }
        // A software driver takes a new place for each run of drawing that begins while the one before is still being
        // drawn, and keeps the places it took, each holding the last pictures that it sampled: left unfinished, these
        // runs made it hold over twenty megabytes more of the scenes' pictures for good.
        glFinish();
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    PointAtCorners();
    _unprepared->pop_back();
    if (_unprepared->empty()) {
        // The compiler's working memory, megabytes of it, has been freed now that the driver has finished.
        GiveBackFreedMemory();
    }
}

const QuadShader& Batcher::ShaderFor(const QuadShader::Features& features) {
    return _shaders.try_emplace(features, features, _programs).first->second;
}

void Batcher::Drawn(const DrawState& state) {
    // A program compiled late is first drawn in a state of its own, and counted once for it.
    if (_drawnStates.insert(state).second && HasPreparedPrograms()) {
        ++_compiledLate;
    }
}

Batcher::DrawState Batcher::StateOf(const DrawList& list, const Run& run) const {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    DrawState state{
        .program = {.features = run.look.features}, .blended = !run.look.hidesBeneath, .intoWindow = framebuffer == 0};
    if (run.still != nullptr) {
        state.program.picture = ShapeOf(list.Width(), list.Height(), false, true);
    } else if (run.look.features.textured) {
        const TextureResidency::Stored stored = _textures.StoredOf(*run.batches.front());
        state.program.picture = ShapeOf(stored.width, stored.height, stored.hasMipmaps, run.look.nearest);
    }
    if (run.look.features.holed) {
        state.program.holes = ShapeOf(list.Width(), list.Height());
    }
    return state;
}

bool Batcher::BeginBesideSetUp(const DrawList& list) {
    // A picture drawn into needs a framebuffer, which contexts do not share.
    const auto isDrawnInto = [](const DrawList::Batch& batch) {
        return dynamic_cast<const RenderTexture*>(batch.picture.get()) != nullptr;
    };
    if (!_setUp || !_setUp->IsLent() || std::ranges::any_of(list.Batches(), isDrawnInto) || !_setUp->ShareHere()) {
        return false;
    }
    _textures.BeginPicture(list);
    return true;
}

void Batcher::TakeContext() {
    if (_setUp) {
        _setUp->Take();
        _takenSetUp = std::move(_setUp);
    }
}

void Batcher::DrawToWindow(const DrawList& list, bool keepsPicture) {
    bool isBegun = false;
    try {
        isBegun = BeginBesideSetUp(list);
    } catch (...) {
        TakeContext();
        throw;
    }
    TakeContext();
    if (!isBegun) {
        _textures.BeginPicture(list);
    }
    if (keepsPicture) {
        DrawIntoKeptWindow(list);
        return;
    }
    _redrawnRegions = {Whole(list)};
    if (const Retained& retained = DrawRetained(list, true); retained.holdsDrawn) {
        ShowRetained(retained);
    }
}

void Batcher::DrawIntoKeptWindow(const DrawList& list) {
    std::vector<std::uint64_t> sampling = SamplingOf(list);
    std::vector<PixelRect> regions = Changes(
        list, sampling, _windowShown ? &_windowShown->drawn : nullptr,
        _windowShown ? std::span<const std::uint64_t>(_windowShown->sampling) : std::span<const std::uint64_t>());
    if (ShareOf(regions, list) > kMostShareByRegions) {
        regions = {Whole(list)};
    }
    if (!regions.empty()) {
        Draw(list, 0, regions);
    }
    _redrawnShare = ShareOf(regions, list);
    _redrawnRegions = regions;
    if (!_windowShown) {
        _windowShown.emplace();
    }
    _windowShown->drawn = list;
    _windowShown->sampling = std::move(sampling);
}

std::vector<std::uint64_t> Batcher::SamplingOf(const DrawList& list) {
    std::vector<std::uint64_t> sampling;
    sampling.reserve(list.Batches().size());
    for (const DrawList::Batch& batch : list.Batches()) {
        sampling.push_back(_textures.Sampling(batch));
    }
    return sampling;
}

Pixels Batcher::Redraw(const DrawList& list) {
    TakeContext();
    _textures.BeginPicture(list);
    DrawRetained(list, false);
    return ReadPixels(list);
}

Pixels Batcher::DrawToPixels(const DrawList& list) {
    TakeContext();
    _textures.BeginPicture(list);
    const GlTexture picture;
    const GlFramebuffer framebuffer;
    Target(framebuffer, picture, list);
    const PixelRect whole = Whole(list);
    Draw(list, framebuffer.Name(), {&whole, 1});
    return ReadPixels(list);
}

Batcher::Retained& Batcher::DrawRetained(const DrawList& list, bool mayDrawWindow) {
    std::vector<std::uint64_t> sampling = SamplingOf(list);
    if (!_retained) {
        _retained = std::make_unique<Retained>();
    }
    Retained& retained = *_retained;

    const PixelRect whole = Whole(list);
    std::vector<PixelRect> regions =
        Changes(list, sampling, std::exchange(_drawWhole, false) ? nullptr : &retained.drawn, retained.sampling);
    if (mayDrawWindow && ShareOf(regions, list) > kMostShareThroughCopy) {
        Draw(list, 0, {&whole, 1});
        retained.holdsDrawn = false;
    } else {
        if (retained.width != list.Width() || retained.height != list.Height()) {
            StoreRetained(retained, list);
            retained.width = list.Width();
            retained.height = list.Height();
            retained.holdsDrawn = false;
        }
        if (!retained.holdsDrawn) {
            regions = {whole};
        }
        if (!regions.empty()) {
            Draw(list, retained.framebuffer.Name(), regions);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, retained.framebuffer.Name());
        retained.holdsDrawn = true;
    }
    _redrawnShare = retained.holdsDrawn ? ShareOf(regions, list) : 1;
    retained.drawn = list;
    retained.sampling = std::move(sampling);
    return retained;
}

void Batcher::StoreRetained(Retained& retained, const DrawList& list) {
    Target(retained.framebuffer, retained.texture, list);
    // It is copied pixel for pixel, and never filtered. It has the format of every other picture drawn into, so that it
    // is drawn exactly as they are.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void Batcher::ShowRetained(const Retained& retained) {
    if (_canBlit) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, retained.framebuffer.Name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, retained.width, retained.height, 0, 0, retained.width, retained.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glEnable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    const auto width = static_cast<float>(retained.width);
    const auto height = static_cast<float>(retained.height);
    const Color32 white{255, 255, 255, 255};
    const std::array<Vertex, 4> corners{
        {{0, 0, 0, 0, white}, {width, 0, 1, 0, white}, {width, height, 1, 1, white}, {0, height, 0, 1, white}}};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, retained.width, retained.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    ShaderFor({.tinted = false}).Use(retained.width, retained.height);
    Drawn({.program = {.features = {.tinted = false}, .picture = ShapeOf(retained.width, retained.height, false, true)},
           .intoWindow = true});
    glActiveTexture(GL_TEXTURE0 + QuadShader::kPictureUnit);
    glBindTexture(GL_TEXTURE_2D, retained.texture.Name());

    glBindBuffer(GL_ARRAY_BUFFER, _screenCorners.Name());
    std::vector<Vertex> triangles;
    StoreTriangles(corners, triangles);
    PointAtCorners();
    glDrawArrays(GL_TRIANGLES, 0, kCornersPerQuad);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glEnable(GL_SCISSOR_TEST);
}

void Batcher::Draw(const DrawList& list, GLuint framebuffer, std::span<const PixelRect> regions) {
    // A software driver keeps the pictures that each finished run of drawing sampled until it starts another run in
    // that one's place, and it takes a new place whenever the runs before are still being drawn. A place seldom
    // taken again would hold a large picture long after it was given back: a room's whole picture, from its opening
    // zoom, for the rest of the scene. While one is drawn, each target's drawing is finished before the next begins,
    // so that the driver needs a single place, which every later run takes again.
    const bool finishesEachTarget = _textures.DrawsLargePicture(list);
    if (finishesEachTarget) {
        glFinish();
    }
    MakeTriangles(list.Vertices(), _triangles);
    // A picture that shares a page of the atlas is sampled where it lies in it.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const Rect uv = _textures.UvOf(batch); uv != DrawList::kWholeTexture) {
            const auto first = static_cast<std::size_t>(FirstCorner(batch));
            for (Vertex& corner :
                 std::span(_triangles).subspan(first, batch.quadCount * std::size_t{kCornersPerQuad})) {
                corner.u = uv.min.x + corner.u * uv.Width();
                corner.v = uv.min.y + corner.v * uv.Height();
            }
        }
    }
    const std::vector<overdraw::Picture> pictures = _textures.Pictures(list);
    const std::vector<overdraw::Piece> pieces = overdraw::Plan(list, pictures);
    const std::map<const DrawList::Batch*, Still*> stills = TakeStills(list, pictures, pieces, regions);
    UploadTriangles(_triangles);
    PointAtCorners();
    for (const auto& [batch, still] : stills) {
        if (!still->isCopied) {
            Copy(list, *batch, *still);
        }
        if (still->makesLayered) {
            CopyLayered(list, *batch, *still);
        }
    }
    // Under a room's picture, clearing the whole screen first is a layer more for the rasteriser that nobody sees.
    const bool paintsWhole = overdraw::PaintsWhole(list, pictures);
    std::int64_t copiedPixels = 0;
    for (const PixelRect& region : regions) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, list.Width(), list.Height());
        if (paintsWhole) {
            glEnable(GL_SCISSOR_TEST);
        } else {
            Clear(list.Background(), region);
        }
        // Each group's holes are drawn when they are first needed, and only around the graphics that they cut. Drawing
        // them all first made a software rasteriser hold tens of megabytes more, and was no faster.
        const std::vector<Run> runs = RunsOf(list, pieces, region, stills);
        std::map<int, std::vector<PixelRect>> holedAreas;
        for (const Run& run : runs | std::views::filter([](const Run& run) { return run.look.features.holed; })) {
            if (std::vector<PixelRect>& areas = holedAreas[run.batches.front()->style.holeGroup];
                std::ranges::find(areas, run.clip) == areas.end()) {
                areas.push_back(run.clip);
            }
        }
        std::map<int, std::size_t> holesTargets;
        std::optional<int> boundHoles;
        for (const Run& run : runs) {
            const int group = run.batches.front()->style.holeGroup;
            if (run.look.features.holed && !holesTargets.contains(group)) {
                if (holesTargets.size() == _holes.size()) {
                    _holes.emplace_back();
                }
                HolesTarget& target = _holes[holesTargets.size()];
                holesTargets.emplace(group, holesTargets.size());
                if (finishesEachTarget) {
                    glFinish();
                }
                DrawHoles(list, group, target, holedAreas.at(group));
                if (finishesEachTarget) {
                    glFinish();
                }
                glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
                glViewport(0, 0, list.Width(), list.Height());
                boundHoles.reset();
            }
            if (run.look.features.holed && boundHoles != group) {
                boundHoles = group;
                glActiveTexture(GL_TEXTURE0 + QuadShader::kHolesUnit);
                glBindTexture(GL_TEXTURE_2D, _holes[holesTargets.at(group)].texture.Name());
                glActiveTexture(GL_TEXTURE0 + QuadShader::kPictureUnit);
            }
            DrawRun(list, run);
            copiedPixels += run.still != nullptr ? overdraw::AreaOf(run.clip) : 0;
        }
    }
    _copiedShare = static_cast<double>(copiedPixels) / (static_cast<double>(list.Width()) * list.Height());
    _storesDrawn = _textures.StoreCount();
    if (finishesEachTarget) {
        glFinish();
    }
}

void Batcher::DrawHoles(const DrawList& list, int group, HolesTarget& target, std::span<const PixelRect> areas) {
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
    for (const PixelRect& area : areas) {
        Clear({}, area);
        for (const DrawList::Batch& batch : list.Batches()) {
            if (const PixelRect clip = overdraw::Intersection(batch.style.clip, area);
                batch.style.blend == BlendMode::Hole && batch.style.holeGroup == group && !overdraw::IsEmpty(clip)) {
                DrawQuads(list, batch, clip, false, false);
            }
        }
    }
}

std::map<const DrawList::Batch*, Batcher::Still*> Batcher::TakeStills(const DrawList& list,
                                                                      std::span<const overdraw::Picture> pictures,
                                                                      std::span<const overdraw::Piece> pieces,
                                                                      std::span<const PixelRect> regions) {
    const std::int64_t frame = Engine::Time().frameCount;
    _copiedOver.clear();
    // Only the pieces that hide what lies beneath are drawn from a copy, which replaces it.
    struct Opaque {
        std::int64_t pixels = 0;
        PixelRect around;
    };
    std::map<const DrawList::Batch*, Opaque> opaque;
    // Those that hide some of what lies beneath them, wherever they do.
    std::set<const DrawList::Batch*> hiding;
    for (std::size_t index = 0; index < list.Batches().size(); ++index) {
        if (!overdraw::IsEmpty(overdraw::OpaquePixels(list, list.Batches()[index], pictures[index]))) {
            hiding.insert(&list.Batches()[index]);
        }
    }
    std::int64_t planned = 0;
    for (const overdraw::Piece& piece : pieces) {
        for (const PixelRect& region : regions) {
            planned += overdraw::AreaOf(overdraw::Intersection(piece.clip, region));
        }
        if (piece.hidesBeneath) {
            hiding.insert(piece.batch);
        }
        if (IsDrawnFromStill(piece)) {
            Opaque& batch = opaque[piece.batch];
            batch.pixels += overdraw::AreaOf(piece.clip);
            batch.around = overdraw::Union(batch.around, piece.clip);
        }
    }
    const double screen = static_cast<double>(list.Width()) * list.Height();
    // A copy costs about one more drawing of its batch, which a frame that draws a lot already does without. A frame
    // that draws again only where the screen changed draws little, however much its list would draw whole.
    const bool mayCopy = static_cast<double>(planned) <= kMostScreensWithCopy * screen;
    std::map<const DrawList::Batch*, Still*> stills;
    for (const auto& [batch, drawn] : opaque) {
        if (static_cast<double>(drawn.pixels) < kLeastStillShare * screen) {
            continue;
        }
        auto found = std::ranges::find_if(_stills, [&](const Still& still) { return IsStill(still, list, *batch); });
        if (found == _stills.end()) {
            // In place of the copy drawn longest ago, unless that one is drawn in this frame too.
            if (_stills.size() >= kMostStills && _stills.front().lastFrame == frame) {
                continue;
            }
            if (_stills.size() >= kMostStills) {
                _stills.pop_front();
            }
            const auto corners = Vertices(list, *batch);
            found = _stills.emplace(_stills.end());
            found->picture = batch->picture;
            found->sampling = _textures.Sampling(*batch);
            found->corners.assign(corners.begin(), corners.end());
            found->silhouette = batch->style.silhouette;
            found->clip = batch->style.clip;
            found->width = list.Width();
            found->height = list.Height();
            found->firstFrame = frame;
        } else {
            _stills.splice(_stills.end(), _stills, found);
        }
        Still& still = *found;
        still.lastFrame = frame;
        still.drawsLayered = false;
        still.makesLayered = false;
        // Counted below with every other of this list's size, which comes to none.
        still.listsWithout = -1;
        // It is copied once a second frame draws it alike, where it hides what lies beneath.
        if (!still.isCopied && (frame == still.firstFrame || !mayCopy)) {
            continue;
        }
        if (!still.isCopied) {
            // All that the batch reaches, and not only what of it shows now, so that the copy still serves once
            // what lies over it moves away, as a cover does that slides off the screen.
            still.copied = overdraw::Intersection(Reach(list, *batch), Whole(list));
        }
        // The copy's quads are the batch's own, so that they cover the very same pixels.
        still.firstCorner = static_cast<GLint>(_triangles.size());
        const auto width = static_cast<float>(list.Width());
        const auto height = static_cast<float>(list.Height());
        const auto corners = Vertices(list, *batch);
        for (std::size_t first = 0; first + 4 <= corners.size(); first += 4) {
            for (const int corner : kQuadCorners) {
                const Vertex& at = corners[first + static_cast<std::size_t>(corner)];
                _triangles.push_back({at.x, at.y, at.x / width, at.y / height, {255, 255, 255, 255}});
            }
        }
        const bool isWhole = regions.size() == 1 && regions.front() == Whole(list);
        const bool mayLayer = mayCopy && still.isCopied && _textures.StoreCount() == _storesDrawn;
        TakeLayers(list, *batch, pieces, isWhole, mayLayer, hiding, pictures, still);
        stills.emplace(batch, &still);
    }
    std::erase_if(_stills, [&](Still& still) {
        if (still.width == list.Width() && still.height == list.Height()) {
            ++still.listsWithout;
        }
        return still.listsWithout >= kMostListsWithoutStill || frame - still.lastFrame > kFramesStillKept ||
               still.picture.expired();
    });
    return stills;
}

bool Batcher::IsStill(const Still& still, const DrawList& list, const DrawList::Batch& batch) const {
    return still.picture.lock() == batch.picture && still.sampling == _textures.Sampling(batch) &&
           still.silhouette == batch.style.silhouette && still.clip == batch.style.clip &&
           still.width == list.Width() && still.height == list.Height() &&
           std::ranges::equal(still.corners, Vertices(list, batch));
}

bool Batcher::Still::Layer::operator==(const Layer& other) const {
    return picture.lock() == other.picture.lock() && pictureVersion == other.pictureVersion &&
           sampling == other.sampling && corners == other.corners && style == other.style;
}

std::vector<const DrawList::Batch*> Batcher::LayersOver(const DrawList& list, const DrawList::Batch& batch,
                                                        const PixelRect& hidden,
                                                        const std::set<const DrawList::Batch*>& hiding) const {
    // Each is blended over the still's copy wherever it reaches, and cuts no piece out of what lies beneath it, so
    // that the copy's pieces show it wherever it shows.
    std::vector<const DrawList::Batch*> layers;
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (const DrawList::Batch& over : batches.subspan(static_cast<std::size_t>(&batch - batches.data()) + 1)) {
        const PixelRect reach = Reach(list, over);
        if (over.style.blend != BlendMode::Normal || hiding.contains(&over) ||
            overdraw::Intersection(reach, hidden) != reach) {
            break;
        }
        layers.push_back(&over);
    }
    return layers;
}

Batcher::Still::Layer Batcher::LayerOf(const DrawList& list, const DrawList::Batch& batch) const {
    const auto corners = Vertices(list, batch);
    return {.picture = batch.picture,
            .pictureVersion = batch.pictureVersion,
            .sampling = _textures.Sampling(batch),
            .corners = {corners.begin(), corners.end()},
            .style = batch.style};
}

void Batcher::TakeLayers(const DrawList& list, const DrawList::Batch& batch, std::span<const overdraw::Piece> pieces,
                         bool isWhole, bool mayLayer, const std::set<const DrawList::Batch*>& hiding,
                         std::span<const overdraw::Picture> pictures, Still& still) {
    // What lies over the batch where it is opaque and drawn from its copy shows only through that copy.
    PixelRect around;
    bool isAllCopied = true;
    for (const overdraw::Piece& piece : pieces) {
        if (piece.batch == &batch) {
            isAllCopied = isAllCopied && IsDrawnFromStill(piece) &&
                          overdraw::Intersection(piece.clip, still.copied) == piece.clip;
            around = overdraw::Union(around, piece.clip);
        }
    }
    const auto index = static_cast<std::size_t>(&batch - list.Batches().data());
    const PixelRect hidden = overdraw::Intersection(around, overdraw::OpaquePixels(list, batch, pictures[index]));
    still.layersDrawn = LayersOver(list, batch, hidden, hiding);
    std::vector<Still::Layer> over;
    over.reserve(still.layersDrawn.size());
    for (const DrawList::Batch* layer : still.layersDrawn) {
        over.push_back(LayerOf(list, *layer));
    }
    const auto alike = static_cast<std::size_t>(std::ranges::mismatch(over, still.over).in1 - over.begin());
    // The second copy holds the batch as its first copy does, and its layers as they were.
    if (!still.isCopied || alike < still.layersCopied) {
        still.layersCopied = 0;
    }
    still.listsOverAlike = alike == over.size() && alike == still.over.size() ? still.listsOverAlike + 1 : 0;
    still.over = std::move(over);
    if (!isWhole || !isAllCopied || still.over.empty()) {
        return;
    }
    if (still.layersCopied == 0) {
        if (still.listsOverAlike < kListsBeforeLayering || !mayLayer) {
            return;
        }
        still.makesLayered = true;
        still.layersCopied = still.over.size();
    }
    still.drawsLayered = true;
    _copiedOver.insert(still.layersDrawn.begin(),
                       still.layersDrawn.begin() + static_cast<std::ptrdiff_t>(still.layersCopied));
}

void Batcher::Copy(const DrawList& list, const DrawList::Batch& batch, Still& still) {
    // A software driver would otherwise take another place for the copy's drawing while the runs before it are still
    // being drawn, and keep what that place sampled: the pictures of the whole screen.
    glFinish();
    Target(still.framebuffer, still.copy, list);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glViewport(0, 0, list.Width(), list.Height());
    glEnable(GL_SCISSOR_TEST);
    DrawQuads(list, batch, still.copied, false, true);
    still.isCopied = true;
    glFinish();
}

void Batcher::CopyLayered(const DrawList& list, const DrawList::Batch& batch, Still& still) {
    glFinish();
    Target(still.layeredFramebuffer, still.layeredCopy, list);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glViewport(0, 0, list.Width(), list.Height());
    glEnable(GL_SCISSOR_TEST);
    DrawQuads(list, batch, still.copied, false, true);
    for (const DrawList::Batch* layer : std::span(still.layersDrawn).first(still.layersCopied)) {
        DrawQuads(list, *layer, overdraw::Intersection(Reach(list, *layer), still.copied), false, false);
    }
    still.makesLayered = false;
    glFinish();
}

std::vector<Batcher::Run> Batcher::RunsOf(const DrawList& list, std::span<const overdraw::Piece> pieces,
                                          const PixelRect& region,
                                          const std::map<const DrawList::Batch*, Still*>& stills) const {
    // How many runs back a batch looks for one to join.
    constexpr std::size_t kRunsLookedBack = 16;
    std::vector<Run> runs;
    for (const overdraw::Piece& piece : pieces) {
        const PixelRect clip = overdraw::Intersection(piece.clip, region);
        // Drawn within a still's second copy beneath.
        if (overdraw::IsEmpty(clip) || _copiedOver.contains(piece.batch)) {
            continue;
        }
        const auto found = stills.find(piece.batch);
        const Still* still = found != stills.end() && IsDrawnFromStill(piece) &&
                                     overdraw::Intersection(piece.clip, found->second->copied) == piece.clip
                                 ? found->second
                                 : nullptr;
        const RunLook look =
            still != nullptr
                ? RunLook{.texture = still->Drawn().Name(), .features = {.tinted = false}, .hidesBeneath = true}
                : LookOf(list, *piece.batch, piece.holed, piece.hidesBeneath);
        // A whole batch draws only where its quads are, within its clip, so it may share a scissor around others with
        // it. It joins a run drawn alike, from the same texture or page of the atlas, ahead of the runs in between if
        // none of them reaches where it draws. The holes of a group are drawn before its first holed piece, which no
        // batch is drawn ahead of.
        const bool isWhole = still == nullptr && !piece.holed && piece.clip == Reach(list, *piece.batch);
        Run* joined = nullptr;
        for (std::size_t back = 0; isWhole && back < std::min(runs.size(), kRunsLookedBack); ++back) {
            Run& run = runs[runs.size() - 1 - back];
            if (run.isWhole && run.look == look && run.batches.front()->style.clip == piece.batch->style.clip) {
                joined = &run;
                break;
            }
            const auto reaches = [&](const PixelRect& other) {
                return !overdraw::IsEmpty(overdraw::Intersection(other, clip));
            };
            if (run.look.features.holed || std::ranges::any_of(run.clips, reaches)) {
                break;
            }
        }
        if (joined == nullptr) {
            runs.push_back({.clip = {}, .look = look, .isWhole = isWhole, .still = still});
            joined = &runs.back();
        }
        joined->batches.push_back(piece.batch);
        joined->clips.push_back(clip);
        joined->clip = overdraw::Union(joined->clip, clip);
    }
    return runs;
}

Batcher::RunLook Batcher::LookOf(const DrawList& list, const DrawList::Batch& batch, bool holed,
                                 bool hidesBeneath) const {
    const bool tinted = batch.style.silhouette || std::ranges::any_of(Vertices(list, batch), [](const Vertex& corner) {
                            return corner.tint != Color32{255, 255, 255, 255};
                        });
    // Plain colour samples nothing, so it is drawn alike from wherever its texel lies.
    const bool textured = batch.picture != Texture::White();
    const bool mipmapped = textured && _textures.WantsMipmaps(batch);
    // Holes and silhouettes are drawn filtered alone, which spares readying their programs in both ways.
    const bool nearest = textured && !mipmapped && !holed && !batch.style.silhouette &&
                         _textures.IsStoredWhole(batch) && list.IsTexelForPixel(batch);
    return {.texture = textured ? _textures.TextureOf(batch) : 0,
            .features = {.mipmapped = mipmapped,
                         .silhouette = batch.style.silhouette,
                         .holed = holed,
                         .tinted = tinted,
                         .textured = textured},
            .hidesBeneath = hidesBeneath,
            .nearest = nearest};
}

void Batcher::DrawQuads(const DrawList& list, const DrawList::Batch& batch, const PixelRect& clip, bool holed,
                        bool hidesBeneath) {
    DrawRun(list, {.batches = {&batch}, .clip = clip, .look = LookOf(list, batch, holed, hidesBeneath)});
}

void Batcher::DrawRun(const DrawList& list, const Run& run) {
    if (run.batches.empty()) {
        return;
    }
    if (run.still != nullptr) {
        glBindTexture(GL_TEXTURE_2D, run.still->Drawn().Name());
    } else if (run.look.features.textured) {
        _textures.Bind(*run.batches.front(), run.look.nearest);
    }
    ShaderFor(run.look.features).Use(list.Width(), list.Height());

    (run.look.hidesBeneath ? glDisable : glEnable)(GL_BLEND);
    Drawn(StateOf(list, run));

    glScissor(run.clip.left, run.clip.bottom, run.clip.right - run.clip.left, run.clip.top - run.clip.bottom);

    if (run.still != nullptr) {
        glDrawArrays(GL_TRIANGLES, run.still->firstCorner, run.batches.front()->quadCount * kCornersPerQuad);
        return;
    }
    // Batches that follow one another in the list are drawn in one call.
    GLint first = FirstCorner(*run.batches.front());
    GLint count = 0;
    for (const DrawList::Batch* batch : run.batches) {
        if (FirstCorner(*batch) != first + count) {
            glDrawArrays(GL_TRIANGLES, first, count);
            first = FirstCorner(*batch);
            count = 0;
        }
        count += batch->quadCount * kCornersPerQuad;
    }
    glDrawArrays(GL_TRIANGLES, first, count);
}

}  // namespace tarnwick
