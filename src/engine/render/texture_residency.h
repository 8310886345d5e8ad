#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"
#include "engine/render/overdraw.h"
#include "engine/render/texture_atlas.h"

namespace tarnwick {

/// Stores a picture in `texture` and binds it, filtered without mipmaps and clamped at its edges. `texels` may be null
/// for a texture that is about to be drawn into.
void StorePicture(const GlTexture& texture, int width, int height, const Color32* texels);

/// Gives the system back memory that was freed, which the allocator otherwise keeps for itself.
void GiveBackFreedMemory();

/// A picture decoded from its file for drawing, as its watcher is told.
struct PictureDecoded {
    const Texture& texture;
    /// The part of its size that it was decoded at.
    float scale = 1;
    /// Whether it was decoded over the frames before it was stored, rather than all in the frame that stored it.
    bool ahead = false;
};

/// Keeps the textures that draw lists use in video memory, premultiplied: decoded no larger than they are drawn, with
/// mipmaps where they are squeezed, decoded again smaller once they have been drawn smaller for a while, and given back
/// once they are long out of sight, but for small ones, and but for a copy half as large of one that comes back often.
/// A picture that a list draws wholly hidden, as a screen built behind a loading cover is, is decoded over the frames
/// that follow, a few milliseconds in each, so that no one frame pays for all of it; it is decoded at once where it
/// comes into sight first. A smaller copy is decoded likewise, while the larger one is drawn. It must not outlive its
/// context.
class TextureResidency {
public:
    /// Rasterises a list into a texture that `StorePicture` has sized for it, for the textures that cameras draw into.
    using DrawInto = std::function<void(const DrawList& list, const GlTexture& texture)>;
    /// Told of each picture decoded, as the tests that count decodings are.
    using DecodeWatch = std::function<void(const PictureDecoded& decoded)>;

    explicit TextureResidency(DrawInto drawInto);

    /// Drawing one list may need others drawn first, so it starts by bringing every texture up to date.
    void BeginPicture(const DrawList& list);
    /// What the overdraw planner needs to know of each of the list's batches, once the picture has begun.
    std::vector<overdraw::Picture> Pictures(const DrawList& list) const;
    /// Answers whether the batch's texture will be sampled through mipmaps. Sampled at the nearest texel, it is read
    /// a texel for each pixel, and filtered otherwise.
    bool Bind(const DrawList::Batch& batch, bool nearest = false) const;
    /// Whether the copy in video memory of the batch's texture has a texel for each of the texture's, and no smaller
    /// levels, so that drawing it texel for pixel samples each at its centre.
    bool IsStoredWhole(const DrawList::Batch& batch) const;
    /// Whether `Bind` has the batch's texture sampled through mipmaps.
    bool WantsMipmaps(const DrawList::Batch& batch) const;
    /// The texture that `Bind` binds for the batch. Batches whose pictures share a page of the atlas share it.
    GLuint TextureOf(const DrawList::Batch& batch) const;
    /// Where the batch's picture lies in the texture that `Bind` binds, in its texture coordinates.
    Rect UvOf(const DrawList::Batch& batch) const;
    /// How the texture that `Bind` binds for the batch is stored.
    struct Stored {
        int width = 0;
        int height = 0;
        /// Whether it has its smaller levels, whether or not it is sampled through them.
        bool hasMipmaps = false;
    };
    Stored StoredOf(const DrawList::Batch& batch) const;
    /// Changes whenever the batch's quads would look different although the list is the same: its texture stored
    /// again, at another size or with mipmaps, or sampled with them or without.
    std::uint64_t Sampling(const DrawList::Batch& batch) const;
    /// How large a part of the texture's size its copy in video memory is, or 0 while it has none.
    float ScaleOf(const Texture& texture) const;
    /// Whether the list, once its picture has begun, draws a copy in video memory larger than what may be kept out of
    /// sight, as a room's whole picture is during its opening zoom.
    bool DrawsLargePicture(const DrawList& list) const;
    /// Decodes some more of the pictures that lists draw hidden, within a frame's budget, and lets go of those no list
    /// has drawn for a while, as their screen has gone. Once a frame, before it draws. Those done that `shown`, the
    /// list drawn last, draws are stored within the budget too. The frame after one that stored pictures also gives the
    /// system back the memory that their decoded pixels took.
    void DecodeAhead(const DrawList* shown = nullptr);
    /// Has the pictures that the list draws decoded over the frames that follow, at the detail that it draws them, as
    /// if a list drew them hidden: for what is about to come into sight, as a popup before it opens. Answers whether
    /// any of them is still being decoded. Until a list draws them, they are let go as those of a screen that has gone
    /// are.
    bool DecodeAheadFor(const DrawList& list);
    /// Whether the texture is being decoded over several frames.
    bool IsDecodingAhead(const Texture& texture) const;
    /// Whether any picture drawn hidden is still being decoded, or is decoded but not yet stored.
    bool IsDecodingAhead() const;
    /// How many times a picture has been stored in video memory.
    std::uint64_t StoreCount() const { return _storeCount; }
    void WatchDecoding(DecodeWatch watch) { _decodeWatch = std::move(watch); }

private:
    /// A texture's copy in video memory.
    struct Uploaded {
        GlTexture object;
        /// Where the picture lies if it shares a page of the atlas, which then holds it instead of `object`.
        std::unique_ptr<TextureAtlas::Place> place;
        std::uint64_t version = 0;
        bool hasMipmaps = false;
        overdraw::Picture picture;
        /// Its size against the texture's, the same along both sides but for rounding.
        float scale = 1;
        /// Stored, with the smaller levels.
        int texels = 0;
        /// Different for each time that its texels were stored.
        std::uint64_t storeNumber = 0;
    };
    /// How much detail a texture is drawn at, in pixels that one texel covers along one side, in a list and the lists
    /// that it draws from.
    struct Detail {
        float most = 0;
        /// Where mipmaps may be used.
        float leastMipmapped = std::numeric_limits<float>::infinity();
    };
    /// A picture being decoded while it is drawn hidden.
    struct Ahead {
        PictureFile::Decoding decoding;
        float scale = 1;
        std::uint64_t version = 0;
        /// As it was drawn hidden.
        Detail detail;
        bool isDone = false;
        /// Takes the place of a larger copy once done, rather than waiting to be drawn.
        bool shrinks = false;
    };
    /// What is known of a texture while it lives, in video memory or not.
    struct Resident {
        /// Gone while it is out of video memory. While the texture is decoded ahead with nothing stored yet, it holds
        /// a single clear texel at scale 0.
        std::unique_ptr<Uploaded> uploaded;
        std::optional<Ahead> ahead;
        /// The largest part of its size that it has been decoded at for drawing. A picture once shown grown is decoded
        /// at that size again when it comes back, rather than smaller first and then again as it grows.
        float largestDrawnScale = 0;
        /// How often it has come back into sight, in video memory or not. A picture that has come back once will likely
        /// come again, and one that comes back often, as a loading screen's does, most likely.
        int returns = 0;
        /// The number of the last picture, and of the last frame, that drew it.
        std::uint64_t lastPicture = 0;
        std::int64_t lastFrame = 0;
        /// The number of the first picture of those in a row that drew it at less than `largestDrawnScale`, or 0.
        std::uint64_t drawnSmallerSince = 0;
        /// The version of its picture that could not be decoded, which is not decoded again; 0 if none.
        std::uint64_t damagedVersion = 0;
        /// Once it has been drawn small enough to want mipmaps, it is stored apart from the atlas, which has none.
        bool staysApart = false;
        /// Holds a copy half as large as it was drawn at while it is out of sight, as one that comes back does where
        /// the whole would hold too much. Once back in sight, it is drawn from it while it is decoded again.
        bool keptSmaller = false;
    };
    using Details = std::map<const Texture*, Detail>;

    /// Gives back the video memory of textures out of sight, if they can be decoded again, those that come back least
    /// often and have been out of sight longest first, until those left out of sight hold at most `mostTexels`, or
    /// only the one that comes back most often. Those out of sight for less than a second stay, as a screen rebuilt
    /// behind a loading screen shows them again.
    void ReleaseUnseenTextures(int mostTexels);
    /// Replaces the copy of a picture out of sight with one half as large, if that holds at most `room` texels, and
    /// answers whether it did.
    bool KeepSmallerCopy(Resident& resident, int room);
    static void CollectDetails(const DrawList& list, Details& details);
    /// Of the pictures decoded ahead, those that no list has drawn for a while, as their screen has gone or hides them.
    void LetGoOfUnseenAhead();
    /// How many texels the textures out of sight may hold.
    int MostUnseenTexels() const;
    /// Stores the picture whose decoding ahead is done, although no list draws it now.
    void StoreDecodedAhead(Resident& resident, const Texture& texture);
    /// The textures that need decoding, but that none of the list's pixels would show.
    std::set<const Texture*> HiddenToDecode(const DrawList& list, const Details& details) const;
    /// `hidden` may be decoded ahead.
    void Upload(const DrawList& list, const Details& details, const std::set<const Texture*>& hidden = {});
    void Upload(const std::shared_ptr<Texture>& texture, const Details& details, bool isHidden);
    /// Decodes the picture again at the smaller scale that it has been drawn at for a while, over the frames that
    /// follow, and keeps the larger copy until then.
    void ShrinkAhead(Resident& resident, const Texture& texture, const Detail& detail, float scale);
    /// The part of its size, at most `scale`, that the texture may be decoded at while the other pictures decoded from
    /// their files hold what they do in video memory, within `kMostPictureBytes` with its decoding.
    float AffordableScale(const Texture& texture, float scale) const;
    /// Answers whether the decoding is put off: the texture is hidden, and not yet decoded ahead.
    bool PutsOffDecoding(Resident& resident, const Texture& texture, const Detail& detail, float scale, bool isHidden);
    void Store(Uploaded& uploaded, const Texture& texture, const Detail& detail, Pixels texels, bool mayShare);
    const Uploaded& UploadedFor(const DrawList::Batch& batch) const;
    /// Whether a texture drawn at this detail, stored at this part of its size, wants mipmaps.
    bool WantsMipmaps(const Detail& detail, float scale) const;
    /// For textures that were uploaded without them. Uploads make their own, more cheaply.
    void MakeMipmaps(const DrawList& list);

    DrawInto _drawInto;
    DecodeWatch _decodeWatch;
    /// Before the textures, whose places in it go with them.
    TextureAtlas _atlas;
    std::map<std::weak_ptr<Texture>, Resident, std::owner_less<>> _textures;
    std::uint64_t _pictureCount = 0;
    /// The frame of the last picture, and the first pictures of it and of the frame drawn before. A texture that
    /// neither frame drew comes back into sight when it is drawn again. Frames count rather than pictures, since a
    /// frame may draw lists beside the screen's, as a blurred copy of it under a dialog.
    std::int64_t _frame = -1;
    std::uint64_t _firstPictureOfFrame = 1;
    std::uint64_t _firstPictureOfLastFrame = 1;
    /// In pixels. Lists drawn smaller than the screen do not shrink what may be kept out of sight.
    int _largestPicture = 0;
    std::uint64_t _storeCount = 0;
    /// The last frame that stored a decoded picture, until the memory that it freed is given back.
    std::optional<std::int64_t> _storedInFrame;
    bool _canMipmap;
};

}  // namespace tarnwick
