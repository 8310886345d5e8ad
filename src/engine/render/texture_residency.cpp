#include "engine/render/texture_residency.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace tarnwick {
namespace {

/// Enough for a room's background beside what blinks in and out of sight.
constexpr int kMostUnseenTexels = 4 << 20;
/// A picture that holds at most this share of what may be kept out of sight is small enough to keep whatever the rest
/// hold.
constexpr int kSmallPictureShare = 64;
/// Pictures are decoded no larger than the screen shows them, so a smaller screen keeps fewer: one screen's worth. A
/// screen that comes back behind a loading cover has its pictures decoded ahead meanwhile, so that more kept out of
/// sight would only hold memory.
constexpr int kUnseenScreens = 1;
/// Plain filtering reads four texels; a little more than that for each pixel, along a side, and it starts to skip
/// some.
const float kLeastUnmipmappedDetail = 1 / std::sqrt(4.2F);
/// Drawn up to a quarter larger than its texels, a picture softens a little. On a screen under about half the design
/// size, that spares three quarters of its memory and much of its decoding.
constexpr float kMostMagnification = 1.25F;
/// A decoded picture is at least this large a part of the whole.
constexpr float kLeastScale = 1.0F / 8;
/// How many pictures in a row a texture must be drawn at a smaller scale than it was decoded at, as a room is after
/// its opening zoom, before it is decoded again at that scale: two seconds of steady drawing.
constexpr std::uint64_t kPicturesBeforeShrinking = 60;
/// How many frames a texture stays in video memory out of sight, whatever it holds, and how many a picture decoded
/// ahead waits to be drawn again before it is let go.
constexpr std::int64_t kFramesKeptOutOfSight = 30;
/// What the pictures decoded from their files may hold together in video memory, with the decoding of the next one: on
/// a machine without a graphics processor, video memory is the process's own. Drawn as the game's own pictures are,
/// they hold some three quarters of it at most; a picture that would take more is decoded at less detail.
constexpr std::size_t kMostPictureBytes = std::size_t{112} << 20;
/// How long each frame decodes pictures ahead: a small part of a frame drawn without a graphics processor.
constexpr std::chrono::milliseconds kDecodingAheadPerFrame{6};

/// Pictures are drawn for the design size. On a smaller screen even a growing one is first decoded at least this
/// large, so that it is not decoded again at each step of its growth.
float LeastDetail(const DrawList& list) {
    return std::min(list.Size().x / kDesignSize.x, list.Size().y / kDesignSize.y);
}

/// The least detail that the batch's picture is decoded at. Where that least would have it hold more texels than the
/// screen, it is at most twice what the picture is drawn at: several large pictures drawn small would otherwise each
/// hold a screen's worth of memory, which on a large screen adds up past what the game may take.
float LeastDetailFor(const DrawList& list, const DrawList::Batch& batch) {
    const float least = LeastDetail(list);
    const double texels = static_cast<double>(least) * least * batch.picture->Width() * batch.picture->Height();
    if (texels <= static_cast<double>(list.Size().x) * list.Size().y) {
        return least;
    }
    return std::min(least, 2 * batch.mostDetail);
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

/// Finishes a decoding in steps, naming the texture where its picture is damaged, as a decoding at once does.
Pixels Finished(const Texture& texture, PictureFile::Decoding& decoding) {
    try {
        return decoding.Finish();
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}: {}", texture.Name(), error.what()));
    }
}

/// The whole picture of a texture, as it is stored in video memory.
Pixels ReadBack(const GlTexture& texture, int width, int height) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const GlFramebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    Pixels pixels(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data().data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return pixels;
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

}  // namespace

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void StorePicture(const GlTexture& texture, int width, int height, const Color32* texels) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

TextureResidency::TextureResidency(DrawInto drawInto)
    : _drawInto(std::move(drawInto)), _canMipmap(SDL_GL_ExtensionSupported("GL_OES_texture_npot") == SDL_TRUE) {}

void TextureResidency::BeginPicture(const DrawList& list) {
    if (const std::int64_t frame = Engine::Time().frameCount; frame != _frame) {
        _frame = frame;
        _firstPictureOfLastFrame = _firstPictureOfFrame;
        _firstPictureOfFrame = _pictureCount + 1;
    }
    ++_pictureCount;
    _largestPicture = std::max(_largestPicture, list.Width() * list.Height());
    std::erase_if(_textures, [](const auto& entry) { return entry.first.expired(); });
    // Without a window nothing decodes ahead, and only pictures drawn now and then look for what to let go.
    LetGoOfUnseenAhead();
    // A picture that a texture drawn into needs small and the screen needs large is decoded once, large.
    Details details;
    CollectDetails(list, details);
    Upload(list, details, HiddenToDecode(list, details));
    ReleaseUnseenTextures(MostUnseenTexels());
}

std::vector<overdraw::Picture> TextureResidency::Pictures(const DrawList& list) const {
    std::vector<overdraw::Picture> pictures;
    pictures.reserve(list.Batches().size());
    for (const DrawList::Batch& batch : list.Batches()) {
        pictures.push_back(UploadedFor(batch).picture);
        pictures.back().mipmapped = WantsMipmaps(batch);
    }
    return pictures;
}

bool TextureResidency::Bind(const DrawList::Batch& batch, bool nearest) const {
    const bool mipmapped = !nearest && WantsMipmaps(batch);
    glBindTexture(GL_TEXTURE_2D, TextureOf(batch));
    // The texture keeps its filters, and pictures that share a page of the atlas are sampled in both ways.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    nearest ? GL_NEAREST : (mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    return mipmapped;
}

bool TextureResidency::IsStoredWhole(const DrawList::Batch& batch) const {
    const Uploaded& uploaded = UploadedFor(batch);
    if (uploaded.hasMipmaps) {
        return false;
    }
    if (const auto* rendered = dynamic_cast<const RenderTexture*>(batch.picture.get())) {
        return rendered->Content().Width() == batch.picture->Width() &&
               rendered->Content().Height() == batch.picture->Height();
    }
    return uploaded.scale != 0 && uploaded.picture.width == batch.picture->Width() &&
           uploaded.picture.height == batch.picture->Height();
}

GLuint TextureResidency::TextureOf(const DrawList::Batch& batch) const {
    const Uploaded& uploaded = UploadedFor(batch);
    return uploaded.place ? uploaded.place->PageName() : uploaded.object.Name();
}

TextureResidency::Stored TextureResidency::StoredOf(const DrawList::Batch& batch) const {
    const Uploaded& uploaded = UploadedFor(batch);
    if (uploaded.place) {
        return {.width = TextureAtlas::kPageSide, .height = TextureAtlas::kPageSide};
    }
    if (const auto* rendered = dynamic_cast<const RenderTexture*>(batch.picture.get())) {
        return {.width = rendered->Content().Width(),
                .height = rendered->Content().Height(),
                .hasMipmaps = uploaded.hasMipmaps};
    }
    // A picture still being decoded ahead holds a single clear texel meanwhile.
    if (uploaded.scale == 0) {
        return {.width = 1, .height = 1};
    }
    return {.width = uploaded.picture.width, .height = uploaded.picture.height, .hasMipmaps = uploaded.hasMipmaps};
}

Rect TextureResidency::UvOf(const DrawList::Batch& batch) const {
    const Uploaded& uploaded = UploadedFor(batch);
    return uploaded.place ? uploaded.place->Uv() : DrawList::kWholeTexture;
}

std::uint64_t TextureResidency::Sampling(const DrawList::Batch& batch) const {
    return UploadedFor(batch).storeNumber * 2 + (WantsMipmaps(batch) ? 1 : 0);
}

float TextureResidency::ScaleOf(const Texture& texture) const {
    for (const auto& [held, resident] : _textures) {
        if (held.lock().get() == &texture) {
            return resident.uploaded ? resident.uploaded->scale : 0;
        }
    }
    return 0;
}

bool TextureResidency::DrawsLargePicture(const DrawList& list) const {
    return std::ranges::any_of(
        list.Batches(), [this](const DrawList::Batch& batch) { return UploadedFor(batch).texels > kMostUnseenTexels; });
}

bool TextureResidency::IsDecodingAhead(const Texture& texture) const {
    for (const auto& [held, resident] : _textures) {
        if (held.lock().get() == &texture) {
            return resident.ahead.has_value();
        }
    }
    return false;
}

bool TextureResidency::IsDecodingAhead() const {
    // One that is done but not yet stored, while a list still draws it hidden, is stored by the frame that follows.
    const std::int64_t frame = Engine::Time().frameCount;
    return std::ranges::any_of(_textures, [frame](const auto& entry) {
        const std::optional<Ahead>& ahead = entry.second.ahead;
        return !entry.first.expired() && ahead && !ahead->shrinks &&
               (!ahead->isDone || frame - entry.second.lastFrame <= 1);
    });
}

bool TextureResidency::DecodeAheadFor(const DrawList& list) {
    Details details;
    CollectDetails(list, details);
    bool isDecoding = false;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Texture& texture = *batch.picture;
        if (!texture.CanShrink()) {
            continue;
        }
        Resident& resident = _textures[batch.picture];
        // As if drawn now, so that neither it nor its decoding is let go while it waits to come into sight.
        resident.lastFrame = Engine::Time().frameCount;
        if (resident.ahead && resident.ahead->isDone && !resident.ahead->shrinks) {
            StoreDecodedAhead(resident, texture);
            continue;
        }
        const float scale =
            AffordableScale(texture, std::max(ScaleFor(details.at(&texture).most), resident.largestDrawnScale));
        if (resident.uploaded && resident.uploaded->version == texture.Version() &&
            (resident.uploaded->scale >= scale || resident.damagedVersion == texture.Version())) {
            continue;
        }
        if (!resident.uploaded) {
            resident.uploaded = std::make_unique<Uploaded>();
        }
        isDecoding = PutsOffDecoding(resident, texture, details.at(&texture), scale, /*isHidden=*/true) || isDecoding;
    }
    return isDecoding;
}

void TextureResidency::LetGoOfUnseenAhead() {
    const std::int64_t frame = Engine::Time().frameCount;
    for (auto& [held, resident] : _textures) {
        if (!resident.ahead || frame - resident.lastFrame < kFramesKeptOutOfSight) {
            continue;
        }
        // A small picture that is done is stored, as small ones stay out of sight: the screen that drew it hidden,
        // as a section of one behind its tabs, may show it later.
        const auto texture = held.lock();
        const float area = resident.ahead->scale * resident.ahead->scale;
        if (texture && resident.ahead->isDone && resident.ahead->version == texture->Version() &&
            area * static_cast<float>(texture->Width() * texture->Height() * kSmallPictureShare) <=
                MostUnseenTexels()) {
            StoreDecodedAhead(resident, *texture);
        }
        resident.ahead.reset();
    }
}

int TextureResidency::MostUnseenTexels() const {
    return std::min(kMostUnseenTexels, kUnseenScreens * _largestPicture);
}

void TextureResidency::StoreDecodedAhead(Resident& resident, const Texture& texture) {
    Ahead ahead = *std::exchange(resident.ahead, std::nullopt);
    if (!resident.uploaded) {
        // What it showed meanwhile, nothing, may have been given back.
        resident.uploaded = std::make_unique<Uploaded>();
    }
    Uploaded& uploaded = *resident.uploaded;
    uploaded.version = texture.Version();
    uploaded.hasMipmaps = false;
    uploaded.storeNumber = ++_storeCount;
    Pixels texels(1, 1);
    if (!Guarded("A picture cannot be drawn", [&] { texels = Finished(texture, ahead.decoding); })) {
        resident.damagedVersion = texture.Version();
    }
    if (_decodeWatch) {
        _decodeWatch({.texture = texture, .scale = ahead.scale, .ahead = true});
    }
    resident.largestDrawnScale = std::max(resident.largestDrawnScale, ahead.scale);
    resident.keptSmaller = false;
    Store(uploaded, texture, ahead.detail, std::move(texels), !resident.staysApart);
}

void TextureResidency::DecodeAhead(const DrawList* shown) {
    // A picture's decoded pixels, megabytes of them, are freed once stored, and the allocator keeps such memory for
    // itself unless told otherwise.
    if (_storedInFrame && *_storedInFrame < Engine::Time().frameCount) {
        GiveBackFreedMemory();
        _storedInFrame.reset();
    }
    LetGoOfUnseenAhead();
    // A smaller copy takes the place of the larger one before any list of the frame draws it, so that each shows it
    // alike.
    const bool mayShrink = _frame != Engine::Time().frameCount;
    const auto start = std::chrono::steady_clock::now();
    std::set<const Texture*> drawnHidden;
    if (shown) {
        for (const DrawList::Batch& batch : shown->Batches()) {
            drawnHidden.insert(batch.picture.get());
        }
    }
    for (auto& [held, resident] : _textures) {
        if (!resident.ahead || held.expired()) {
            continue;
        }
        while (!resident.ahead->isDone && std::chrono::steady_clock::now() - start < kDecodingAheadPerFrame) {
            if (!Guarded("A picture cannot be decoded ahead",
                         [&] { resident.ahead->isDone = resident.ahead->decoding.Step(); })) {
                // Decoded where it is drawn, as any other, which tells what is wrong with it.
                resident.ahead.reset();
                break;
            }
        }
        if (!resident.ahead || !resident.ahead->isDone) {
            continue;
        }
        if (mayShrink && resident.ahead->shrinks) {
            resident.largestDrawnScale = resident.ahead->scale;
            resident.drawnSmallerSince = 0;
            // A new texture object, since the driver may keep the storage of one that is only given a smaller picture.
            resident.uploaded.reset();
            StoreDecodedAhead(resident, *held.lock());
        } else if (!resident.ahead->shrinks && drawnHidden.contains(held.lock().get()) &&
                   std::chrono::steady_clock::now() - start < kDecodingAheadPerFrame) {
            // Stored within the budget too, while the screen still draws it hidden, rather than with the others in the
            // frame that shows them, or that changes a screen that has changed nothing meanwhile.
            StoreDecodedAhead(resident, *held.lock());
        }
    }
}

std::set<const Texture*> TextureResidency::HiddenToDecode(const DrawList& list, const Details& details) const {
    std::set<const Texture*> candidates;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Texture& texture = *batch.picture;
        if (!texture.CanShrink()) {
            continue;
        }
        const auto found = _textures.find(batch.picture);
        const Uploaded* uploaded = found == _textures.end() ? nullptr : found->second.uploaded.get();
        const float largest = found == _textures.end() ? 0 : found->second.largestDrawnScale;
        if (!uploaded || uploaded->version != texture.Version() ||
            uploaded->scale < std::max(ScaleFor(details.at(&texture).most), largest)) {
            candidates.insert(&texture);
        }
    }
    if (candidates.empty()) {
        return candidates;
    }
    // What is not yet stored is taken to hide nothing beneath it, which may only find more of the list in sight.
    std::vector<overdraw::Picture> pictures;
    pictures.reserve(list.Batches().size());
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto found = _textures.find(batch.picture);
        const bool isStored = !candidates.contains(batch.picture.get()) && found != _textures.end() &&
                              found->second.uploaded && found->second.uploaded->version == batch.picture->Version();
        pictures.push_back(isStored ? found->second.uploaded->picture : overdraw::Picture{.width = 1});
    }
    for (const overdraw::Piece& piece : overdraw::Plan(list, pictures)) {
        candidates.erase(piece.batch->picture.get());
    }
    return candidates;
}

void TextureResidency::ReleaseUnseenTextures(int mostTexels) {
    // Pictures that come back most often, as a loading screen's do, are kept first, and of those last seen together
    // the largest.
    std::multimap<std::tuple<int, std::uint64_t, int>, Resident*, std::greater<>> keptFirst;
    for (auto& [held, resident] : _textures) {
        if (const auto texture = held.lock(); texture && texture->CanDecodeAgain() && resident.uploaded &&
                                              _frame - resident.lastFrame >= kFramesKeptOutOfSight) {
            keptFirst.emplace(std::tuple(resident.returns, resident.lastPicture, resident.uploaded->texels), &resident);
        }
    }
    int texels = 0;
    for (const auto& [rank, resident] : keptFirst) {
        // The picture that comes back most often stays, though on a small screen it may hold more than a screen's
        // worth, as a loading screen's backdrop does.
        const bool comesBackMost = texels == 0 && std::get<0>(rank) > 0;
        const int size = resident->uploaded->texels;
        if (size * kSmallPictureShare <= mostTexels) {
            // Icons and small panels stay whatever the rest hold: a screen that comes back shows dozens of them, which
            // decoded again would hold up its first frame, and together they hold little.
            continue;
        }
        if (texels + size <= mostTexels || comesBackMost) {
            texels += size;
        } else if (std::get<0>(rank) > 0 && !resident->keptSmaller && KeepSmallerCopy(*resident, mostTexels - texels)) {
            // As a loading screen's backdrop, which would otherwise be decoded again in the frame that it comes back
            // in.
            texels += resident->uploaded->texels;
        } else {
            resident->uploaded.reset();
        }
    }
}

bool TextureResidency::KeepSmallerCopy(Resident& resident, int room) {
    const Uploaded& whole = *resident.uploaded;
    const int width = whole.picture.width;
    const int height = whole.picture.height;
    if (whole.place || whole.scale / 2 < kLeastScale || width < 2 || height < 2 || (width / 2) * (height / 2) > room) {
        return false;
    }
    // Already premultiplied, as it is stored.
    const Pixels half = NextLevel(ReadBack(whole.object, width, height));
    // A new texture object, since the driver may keep the storage of one that is only given a smaller picture.
    auto smaller = std::make_unique<Uploaded>();
    StorePicture(smaller->object, half.Width(), half.Height(), half.Data().data());
    smaller->version = whole.version;
    smaller->scale = whole.scale * static_cast<float>(half.Width()) / static_cast<float>(width);
    smaller->texels = half.Width() * half.Height();
    // What its middle shows is no longer known.
    smaller->picture = {.width = half.Width(), .height = half.Height()};
    smaller->storeNumber = ++_storeCount;
    resident.uploaded = std::move(smaller);
    resident.keptSmaller = true;
    // As a decoded picture's, the memory that the picture read back took is given back the frame after.
    _storedInFrame = _frame;
    return true;
}

void TextureResidency::CollectDetails(const DrawList& list, Details& details) {
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto [entry, isNew] = details.try_emplace(batch.picture.get());
        entry->second.most = std::max({entry->second.most, batch.mostDetail, LeastDetailFor(list, batch)});
        if (!batch.avoidsMipmaps) {
            entry->second.leastMipmapped = std::min(entry->second.leastMipmapped, batch.leastDetail);
        }
        // A camera may see the texture that it draws into.
        if (const auto* rendered = dynamic_cast<const RenderTexture*>(batch.picture.get()); rendered && isNew) {
            CollectDetails(rendered->Content(), details);
        }
    }
}

void TextureResidency::Upload(const DrawList& list, const Details& details, const std::set<const Texture*>& hidden) {
    for (const DrawList::Batch& batch : list.Batches()) {
        Upload(batch.picture, details, hidden.contains(batch.picture.get()));
    }
    // Before any drawing, which making them would break off.
    MakeMipmaps(list);
}

void TextureResidency::Upload(const std::shared_ptr<Texture>& texture, const Details& details, bool isHidden) {
    Resident& resident = _textures[texture];
    // A texture is decoded again smaller only where a frame first draws it, so that every list of one frame shows it
    // alike.
    const bool isFirstInFrame = resident.lastFrame != _frame;
    if (resident.lastPicture != 0 && resident.lastPicture < _firstPictureOfLastFrame) {
        ++resident.returns;
    }
    resident.lastPicture = _pictureCount;
    resident.lastFrame = _frame;
    const float wanted = texture->CanShrink() ? ScaleFor(details.at(texture.get()).most) : 1;
    if (wanted >= resident.largestDrawnScale || !resident.uploaded) {
        resident.drawnSmallerSince = 0;
        if (resident.ahead && resident.ahead->shrinks) {
            resident.ahead.reset();
        }
    } else if (resident.drawnSmallerSince == 0) {
        resident.drawnSmallerSince = _pictureCount;
    } else if (_pictureCount - resident.drawnSmallerSince >= kPicturesBeforeShrinking && isFirstInFrame) {
        // The smaller copy is decoded over the frames that follow, while the larger one is drawn.
        ShrinkAhead(resident, *texture, details.at(texture.get()), wanted);
    }
    if (!resident.uploaded) {
        resident.uploaded = std::make_unique<Uploaded>();
    }
    Uploaded& uploaded = *resident.uploaded;
    float scale = std::max(wanted, resident.largestDrawnScale);
    if (uploaded.place && WantsMipmaps(details.at(texture.get()), uploaded.scale)) {
        // Stored again apart, with the mipmaps that the atlas has none of.
        resident.staysApart = true;
        uploaded.version = 0;
    }
    if (uploaded.version == texture->Version() &&
        (uploaded.scale >= scale || resident.damagedVersion == uploaded.version)) {
        return;
    }
    scale = AffordableScale(*texture, scale);
    if (uploaded.version == texture->Version() && uploaded.scale >= scale) {
        return;
    }
    const auto* rendered = dynamic_cast<const RenderTexture*>(texture.get());
    // A smaller copy kept out of sight is drawn until the whole is decoded again.
    const bool drawsSmallerCopy = resident.keptSmaller && uploaded.version == texture->Version() && uploaded.texels > 0;
    if (!rendered &&
        PutsOffDecoding(resident, *texture, details.at(texture.get()), scale, isHidden || drawsSmallerCopy)) {
        return;
    }
    resident.keptSmaller = false;
    uploaded.version = texture->Version();
    uploaded.hasMipmaps = false;
    uploaded.scale = 1;
    uploaded.storeNumber = ++_storeCount;

    if (rendered) {
        Upload(rendered->Content(), details);
        StorePicture(uploaded.object, rendered->Content().Width(), rendered->Content().Height(), nullptr);
        _drawInto(rendered->Content(), uploaded.object);
        uploaded.texels = rendered->Content().Width() * rendered->Content().Height();
        return;
    }
    if (texture->HasPatches() && uploaded.texels > 0 && !uploaded.place) {
        // Only the blocks that changed go up: the rest of the picture is kept in video memory alone.
        glBindTexture(GL_TEXTURE_2D, uploaded.object.Name());
        for (Texture::Patch& patch : texture->TakePatches()) {
            overdraw::Premultiply(patch.block);
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.block.Width(), patch.block.Height(), GL_RGBA,
                            GL_UNSIGNED_BYTE, patch.block.Data().data());
        }
        // What its middle shows is no longer known, and its smaller levels are made again where they are wanted.
        uploaded.picture.middle = {};
        uploaded.texels = uploaded.picture.width * uploaded.picture.height;
        return;
    }
    Pixels texels(1, 1);
    bool wasAhead = false;
    bool isDecoded = true;
    if (std::optional<Ahead> ahead = std::exchange(resident.ahead, std::nullopt);
        ahead && ahead->version == texture->Version() && ahead->scale >= scale) {
        scale = ahead->scale;
        wasAhead = ahead->isDone;
        isDecoded = Guarded("A picture cannot be drawn", [&] { texels = Finished(*texture, ahead->decoding); });
    } else {
        isDecoded = Guarded("A picture cannot be drawn", [&] { texels = texture->TakePixels(scale); });
    }
    if (!isDecoded) {
        // It shows nothing rather than being decoded again, and told of again, in every frame.
        resident.damagedVersion = texture->Version();
    }
    if (_decodeWatch && texture->CanDecodeAgain()) {
        _decodeWatch({.texture = *texture, .scale = scale, .ahead = wasAhead});
    }
    resident.largestDrawnScale = std::max(resident.largestDrawnScale, scale);
    // What gives up its picture once taken can share no page: a page may not take a patch of it.
    const bool mayShare = !resident.staysApart && (texture->IsReadable() || texture->CanDecodeAgain());
    Store(uploaded, *texture, details.at(texture.get()), std::move(texels), mayShare);
}

float TextureResidency::AffordableScale(const Texture& texture, float scale) const {
    if (!texture.CanShrink()) {
        return scale;
    }
    std::uint64_t held = 0;
    for (const auto& [other, resident] : _textures) {
        const auto drawn = other.lock();
        if (!drawn || drawn.get() == &texture || !drawn->CanDecodeAgain()) {
            continue;
        }
        if (resident.uploaded) {
            held += static_cast<std::uint64_t>(resident.uploaded->texels) * sizeof(Color32);
        }
        // One being decoded ahead is about to be stored as well.
        if (resident.ahead) {
            const double texels =
                static_cast<double>(drawn->Width()) * resident.ahead->scale * drawn->Height() * resident.ahead->scale;
            held += static_cast<std::uint64_t>(texels * sizeof(Color32));
        }
    }
    // Decoded, it is stored beside its decoded pixels.
    const auto needs = [&](float part) {
        const double texels = static_cast<double>(texture.Width()) * part * texture.Height() * part;
        return static_cast<std::uint64_t>(texture.DecodingBytes(part) + texels * sizeof(Color32));
    };
    while (scale / 2 >= kLeastScale && held + needs(scale) > kMostPictureBytes) {
        scale /= 2;
    }
    return scale;
}

void TextureResidency::ShrinkAhead(Resident& resident, const Texture& texture, const Detail& detail, float scale) {
    if (resident.damagedVersion == texture.Version()) {
        return;
    }
    if (resident.ahead &&
        (!resident.ahead->shrinks || resident.ahead->scale != scale || resident.ahead->version != texture.Version())) {
        resident.ahead.reset();
    }
    if (!resident.ahead) {
        std::optional<PictureFile::Decoding> decoding;
        if (Guarded("A picture cannot be decoded ahead", [&] { decoding.emplace(texture.StartDecoding(scale)); })) {
            resident.ahead.emplace(
                Ahead{std::move(*decoding), scale, texture.Version(), detail, /*isDone=*/false, /*shrinks=*/true});
        }
    }
}

bool TextureResidency::PutsOffDecoding(Resident& resident, const Texture& texture, const Detail& detail, float scale,
                                       bool isHidden) {
    if (!isHidden || !texture.CanShrink()) {
        return false;
    }
    if (resident.ahead && (resident.ahead->version != texture.Version() || resident.ahead->scale < scale)) {
        resident.ahead.reset();
    }
    if (resident.ahead && resident.ahead->isDone) {
        return false;
    }
    if (!resident.ahead) {
        std::optional<PictureFile::Decoding> decoding;
        if (!Guarded("A picture cannot be decoded ahead", [&] { decoding.emplace(texture.StartDecoding(scale)); })) {
            return false;
        }
        resident.ahead.emplace(Ahead{std::move(*decoding), scale, texture.Version(), detail});
        // As if it had been decoded now, so that the frames that follow choose its size alike.
        resident.largestDrawnScale = std::max(resident.largestDrawnScale, scale);
    }
    // Until then a picture stored before stays, and one that has none shows nothing, as nobody sees it.
    if (Uploaded& uploaded = *resident.uploaded; uploaded.texels == 0) {
        const Color32 clear{};
        StorePicture(uploaded.object, 1, 1, &clear);
        uploaded.picture = {.width = 1};
        uploaded.scale = 0;
        uploaded.texels = 1;
        uploaded.storeNumber = ++_storeCount;
    }
    return true;
}

void TextureResidency::Store(Uploaded& uploaded, const Texture& texture, const Detail& detail, Pixels texels,
                             bool mayShare) {
    _storedInFrame = _frame;
    uploaded.picture.middle = overdraw::Premultiply(texels);
    uploaded.scale = static_cast<float>(texels.Width()) / static_cast<float>(std::max(texture.Width(), 1));
    uploaded.texels = texels.Width() * texels.Height();
    uploaded.picture.width = texels.Width();
    uploaded.picture.height = texels.Height();
    uploaded.place.reset();
    const bool wantsMipmaps = WantsMipmaps(detail, uploaded.scale);
    if (mayShare && !wantsMipmaps) {
        uploaded.place = _atlas.Store(texels);
    }
    if (uploaded.place) {
        // Whatever the texture of its own held before is given back.
        glBindTexture(GL_TEXTURE_2D, uploaded.object.Name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        return;
    }
    StorePicture(uploaded.object, texels.Width(), texels.Height(), texels.Data().data());
    if (wantsMipmaps) {
        uploaded.texels += StoreMipmaps(std::move(texels));
        uploaded.hasMipmaps = true;
    }
}

const TextureResidency::Uploaded& TextureResidency::UploadedFor(const DrawList::Batch& batch) const {
    return *_textures.at(batch.picture).uploaded;
}

bool TextureResidency::WantsMipmaps(const DrawList::Batch& batch) const {
    const Uploaded& uploaded = UploadedFor(batch);
    return _canMipmap && !uploaded.place && !batch.avoidsMipmaps &&
           batch.leastDetail < kLeastUnmipmappedDetail * uploaded.scale;
}

bool TextureResidency::WantsMipmaps(const Detail& detail, float scale) const {
    return _canMipmap && detail.leastMipmapped < kLeastUnmipmappedDetail * scale;
}

void TextureResidency::MakeMipmaps(const DrawList& list) {
    // They are made from the picture read back, as uploads make them. A driver that makes them itself draws them, which
    // a software rasteriser first compiles for, a tenth of a second for each kind of texture.
    for (const DrawList::Batch& batch : list.Batches()) {
        Uploaded& uploaded = *_textures.at(batch.picture).uploaded;
        if (uploaded.hasMipmaps || !WantsMipmaps(batch)) {
            continue;
        }
        const auto* rendered = dynamic_cast<const RenderTexture*>(batch.picture.get());
        const int width = rendered ? rendered->Content().Width() : uploaded.picture.width;
        const int height = rendered ? rendered->Content().Height() : uploaded.picture.height;
        Pixels level = ReadBack(uploaded.object, width, height);
        glBindTexture(GL_TEXTURE_2D, uploaded.object.Name());
        uploaded.texels = width * height + StoreMipmaps(std::move(level));
        uploaded.hasMipmaps = true;
        uploaded.storeNumber = ++_storeCount;
    }
}

}  // namespace tarnwick
