#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/render/context_handover.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"
#include "engine/render/overdraw.h"
#include "engine/render/program_cache.h"
#include "engine/render/quad_shader.h"
#include "engine/render/texture_residency.h"

namespace tarnwick {

/// Rasterises draw lists with OpenGL ES 2, drawing what the overdraw planner leaves of them. It must not outlive its
/// context.
///
/// The screen is kept in a picture of its own, in which each list draws only where it differs from the one before;
/// the window is then given the whole of it. A list that changes most of the screen is drawn whole, straight into the
/// window, which spares the copy. A window that keeps its picture from frame to frame is itself the kept picture, and
/// needs no copy at all.
class Batcher {
public:
    Batcher();

    /// `keepsPicture` tells whether the window still holds the last picture given to it (`Window::KeepsPicture`).
    void DrawToWindow(const DrawList& list, bool keepsPicture);
    /// Draws the list into the kept picture of the screen, only where it changed, and answers that picture.
    Pixels Redraw(const DrawList& list);
    /// Draws the whole list afresh.
    Pixels DrawToPixels(const DrawList& list);

    /// Has the next list drawn whole, both into the kept picture and into the window.
    void RedrawWhole() {
        _drawWhole = true;
        _windowShown.reset();
    }
    /// How large a part of the screen the last list drew again, from 0 to 1.
    double RedrawnShare() const { return _redrawnShare; }
    /// How large a part of the screen the last list drew from copies of large pictures that stayed put, from 0 to 1.
    double CopiedShare() const { return _copiedShare; }
    /// How many of the last list's batches were drawn within the copy of a large picture beneath them, and not again.
    int LayersCopied() const { return static_cast<int>(_copiedOver.size()); }
    /// Where the last list drew again in the window; the rest of it shows what it showed before.
    std::span<const PixelRect> RedrawnRegions() const { return _redrawnRegions; }
    /// Once a frame, whether or not it draws anything, with the list drawn last.
    void DecodeAhead(const DrawList& shown) { _textures.DecodeAhead(&shown); }
    bool IsDecodingAhead() const { return _textures.IsDecodingAhead(); }
    /// As `TextureResidency::DecodeAheadFor`.
    bool DecodeAheadFor(const DrawList& list) {
        TakeContext();
        return _textures.DecodeAheadFor(list);
    }
    void WatchDecoding(TextureResidency::DecodeWatch watch) { _textures.WatchDecoding(std::move(watch)); }
    /// Once a frame, whether or not it draws anything. After the first picture, each frame has one more of the programs
    /// that drawing may want compiled, or one more way of sampling with one, and drawn with once out of sight, into the
    /// window and into a picture, blended and not, so that no later frame waits for the driver's compiler. The
    /// splash's seconds cover them all.
    void PrepareProgram();
    /// Whether every program has been compiled and drawn with.
    bool HasPreparedPrograms() const { return _unprepared && _unprepared->empty(); }
    /// How many programs, or states that a driver without a graphics processor compiles one again for, drawing has
    /// first wanted since they were all prepared.
    int CompiledLate() const { return _compiledLate; }

    /// How a texture is stored and sampled, as far as a driver without a graphics processor compiles a program apart
    /// for it: sides that are powers of two, smaller levels and the nearest texel's sampling each have code of their
    /// own. Where nothing is sampled, it is left as it is made.
    struct TextureShape {
        bool powerOfTwoWide = true;
        bool powerOfTwoHigh = true;
        bool hasMipmaps = false;
        bool nearest = false;

        auto operator<=>(const TextureShape&) const = default;
    };
    /// A program with the textures that it samples, which each preparation readies.
    struct ProgramState {
        QuadShader::Features features;
        /// Where the program samples them. The holes are as large as what is drawn, which is the screen.
        TextureShape picture;
        TextureShape holes;

        auto operator<=>(const ProgramState&) const = default;
    };
    /// What the driver compiles each program again for.
    struct DrawState {
        ProgramState program;
        bool blended = false;
        bool intoWindow = false;

        auto operator<=>(const DrawState&) const = default;
    };
    /// Every state of each program that the game draws with on a screen of this size.
    static std::vector<ProgramState> EveryProgramState(int screenWidth, int screenHeight);

private:
    /// The screen as the last list left it.
    struct Retained {
        GlTexture texture;
        GlFramebuffer framebuffer;
        int width = 0;
        int height = 0;
        /// The last list drawn, here or straight into the window.
        DrawList drawn;
        /// Whether the texture shows it.
        bool holdsDrawn = false;
        /// How each of its batches was sampled.
        std::vector<std::uint64_t> sampling;
    };

    /// The alpha of a group's holes, for its holed graphics to be cut by.
    struct HolesTarget {
        GlTexture texture;
        GlFramebuffer framebuffer;
        int width = 0;
        int height = 0;
    };

    /// Runs while another thread holds the context, before any list is drawn.
    void SetUpDriver();
    /// Has the context back from the thread that sets up the driver.
    void TakeContext();
    /// While the driver is still being set up, begins the list's picture through a context that shares the set-up's,
    /// so that its textures are stored meanwhile. Answers whether it did.
    bool BeginBesideSetUp(const DrawList& list);
    // Once a list's textures are uploaded, they tell which pixels of it nobody will see.
    void Draw(const DrawList& list, GLuint framebuffer, std::span<const PixelRect> regions);
    /// Draws the holes of the group into the target, within the areas where its holed graphics are drawn.
    void DrawHoles(const DrawList& list, int group, HolesTarget& target, std::span<const PixelRect> areas);
    /// Brings the kept picture up to date with the list, whose picture has begun; or, where that may be and most of the
    /// screen changes, draws the list straight into the window.
    Retained& DrawRetained(const DrawList& list, bool mayDrawWindow);
    /// Sizes the kept picture for the list.
    void StoreRetained(Retained& retained, const DrawList& list);
    /// How each batch of the list is sampled, as the comparison of lists needs it.
    std::vector<std::uint64_t> SamplingOf(const DrawList& list);
    /// Draws the list, whose picture has begun, into a window that still holds the last one, only where they differ.
    void DrawIntoKeptWindow(const DrawList& list);
    /// Copies the kept picture into the window's.
    void ShowRetained(const Retained& retained);
    /// An opaque batch that a list after list draws alike, copied at the screen's pixels. It is then drawn from the
    /// copy, texel for pixel and unfiltered, which a software rasteriser does in about half the time of filtering its
    /// picture, with the very same pixels.
    struct Still {
        std::weak_ptr<const Texture> picture;
        std::uint64_t sampling = 0;
        std::vector<DrawList::Vertex> corners;
        bool silhouette = false;
        PixelRect clip;
        int width = 0;
        int height = 0;
        /// The first and the last frame that drew it so.
        std::int64_t firstFrame = 0;
        std::int64_t lastFrame = 0;
        /// How many lists of its size in a row have been drawn without it since.
        int listsWithout = 0;
        /// Each pixel as the batch draws it, within `copied`.
        GlTexture copy;
        GlFramebuffer framebuffer;
        PixelRect copied;
        bool isCopied = false;
        /// The copy's quads, as triangles among the list's, each corner sampling its own pixel.
        GLint firstCorner = 0;
        /// A batch that the list blends next over it, within what it hides, as the objects lying in a room are.
        struct Layer {
            std::weak_ptr<const Texture> picture;
            std::uint64_t pictureVersion = 0;
            std::uint64_t sampling = 0;
            std::vector<DrawList::Vertex> corners;
            DrawList::Style style;

            bool operator==(const Layer& other) const;
        };
        /// The layers as the list last drew them, and how many lists in a row have drawn them alike.
        std::vector<Layer> over;
        int listsOverAlike = 0;
        /// A second copy, of the batch with the first `layersCopied` of its layers over it, which a frame drawn whole
        /// draws in place of all of them. A frame that draws again only where the screen changed draws from the first
        /// copy and the layers, so that a change among them, as an object found in a room, costs it no copy.
        GlTexture layeredCopy;
        GlFramebuffer layeredFramebuffer;
        std::size_t layersCopied = 0;
        /// Whether this frame draws from the second copy, and whether it makes that copy first, of the list's batches
        /// that it now holds as layers.
        bool drawsLayered = false;
        bool makesLayered = false;
        std::vector<const DrawList::Batch*> layersDrawn;

        /// The copy that this frame draws from.
        const GlTexture& Drawn() const { return drawsLayered ? layeredCopy : copy; }
    };
    /// The batches of the list that are drawn from their copies, making the copies of those that stay as they were
    /// drawn in an earlier frame. The list is drawn within `regions`.
    std::map<const DrawList::Batch*, Still*> TakeStills(const DrawList& list,
                                                        std::span<const overdraw::Picture> pictures,
                                                        std::span<const overdraw::Piece> pieces,
                                                        std::span<const PixelRect> regions);
    bool IsStill(const Still& still, const DrawList& list, const DrawList::Batch& batch) const;
    /// Of the batches that the list draws next over the still's, those that its second copy may hold: each blended
    /// over what the still hides, and hiding nothing itself, one after another.
    std::vector<const DrawList::Batch*> LayersOver(const DrawList& list, const DrawList::Batch& batch,
                                                   const PixelRect& hidden,
                                                   const std::set<const DrawList::Batch*>& hiding) const;
    Still::Layer LayerOf(const DrawList& list, const DrawList::Batch& batch) const;
    /// Decides whether a frame drawn whole draws the still from its second copy, and whether it makes that first.
    /// The copy is made only where it may be: in a frame that stores no picture and makes no first copy, which cost
    /// it enough already.
    void TakeLayers(const DrawList& list, const DrawList::Batch& batch, std::span<const overdraw::Piece> pieces,
                    bool isWhole, bool mayLayer, const std::set<const DrawList::Batch*>& hiding,
                    std::span<const overdraw::Picture> pictures, Still& still);
    void Copy(const DrawList& list, const DrawList::Batch& batch, Still& still);
    void CopyLayered(const DrawList& list, const DrawList::Batch& batch, Still& still);
    /// How a batch is drawn: from which texture, through which shader, blended or not.
    struct RunLook {
        GLuint texture = 0;
        QuadShader::Features features;
        bool hidesBeneath = false;
        /// Sampled at the nearest texel, which a software rasteriser does in far less time than filtering, where the
        /// batch is drawn texel for pixel and filtering would give the very same pixels.
        bool nearest = false;

        bool operator==(const RunLook&) const = default;
    };
    /// Batches drawn alike, one after another, within one scissor.
    struct Run {
        std::vector<const DrawList::Batch*> batches;
        /// Around the clips of all of them.
        PixelRect clip;
        RunLook look;
        /// Whether each batch is drawn whole, so that others may join.
        bool isWhole = false;
        /// Where each batch is drawn.
        std::vector<PixelRect> clips;
        /// The copy that the run's one batch is drawn from, if it is.
        const Still* still = nullptr;
    };
    /// The pieces that reach the region, as runs to draw in order.
    std::vector<Run> RunsOf(const DrawList& list, std::span<const overdraw::Piece> pieces, const PixelRect& region,
                            const std::map<const DrawList::Batch*, Still*>& stills) const;
    RunLook LookOf(const DrawList& list, const DrawList::Batch& batch, bool holed, bool hidesBeneath) const;
    void DrawQuads(const DrawList& list, const DrawList::Batch& batch, const PixelRect& clip, bool holed,
                   bool hidesBeneath);
    void DrawRun(const DrawList& list, const Run& run);
    const QuadShader& ShaderFor(const QuadShader::Features& features);
    /// Before each draw: counts the state as compiled late if no draw has had it before and every one has been
    /// prepared.
    void Drawn(const DrawState& state);
    /// The run's, with its textures bound into the framebuffer that it draws into.
    DrawState StateOf(const DrawList& list, const Run& run) const;

    TextureResidency _textures;
    ProgramCache _programs{ProgramCache::DefaultFolder()};
    std::map<QuadShader::Features, QuadShader> _shaders;
    /// Listed by the first preparation, for the screen's size then.
    std::optional<std::vector<ProgramState>> _unprepared;
    std::set<DrawState> _drawnStates;
    int _compiledLate = 0;
    GlBuffer _vertices;
    /// The last list's quads as triangles, kept for its memory.
    std::vector<DrawList::Vertex> _triangles;
    /// As many as the most groups with holes in one picture. Each keeps its size from picture to picture.
    std::deque<HolesTarget> _holes;
    std::unique_ptr<Retained> _retained;
    /// The most recently drawn last.
    std::list<Still> _stills;
    /// The batches of the list being drawn that are drawn within a still's second copy, and not again.
    std::set<const DrawList::Batch*> _copiedOver;
    /// `TextureResidency::StoreCount` once the last list was drawn.
    std::uint64_t _storesDrawn = 0;
    GlBuffer _screenCorners;
    /// The last list given to a window that keeps its picture, while it still shows it.
    struct Shown {
        DrawList drawn;
        std::vector<std::uint64_t> sampling;
    };
    std::optional<Shown> _windowShown;
    double _redrawnShare = 1;
    double _copiedShare = 0;
    std::vector<PixelRect> _redrawnRegions;
    bool _drawWhole = false;
    /// Whether the kept picture is copied into the window's as a block.
    bool _canBlit = false;
    /// Holds the context while the driver is set up. Last, so that it hands the context back before anything here
    /// gives up its OpenGL objects.
    std::unique_ptr<ContextHandover> _setUp;
    /// The set-up once its context is back, until the frame after. Letting go of the context that shared its objects
    /// costs a software driver a fifth of a millisecond, which would otherwise fall on the first picture.
    std::unique_ptr<ContextHandover> _takenSetUp;
};

}  // namespace tarnwick
