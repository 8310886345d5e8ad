#include "engine/render/picture_file.h"

#include <fmt/format.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include <array>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <utility>

#include <jpeglib.h>

namespace tarnwick {
namespace {

using Bytes = std::span<const std::uint8_t>;

/// A damaged header must not be able to ask for all the memory there is.
constexpr int kLongestSide = 16384;
/// A picture is decoded whole before it shrinks, at four bytes a texel. The largest that the game draws, the town map,
/// has 9.4 million texels; this is more than three times as many, 128 MB.
constexpr std::uint64_t kMostTexels = std::uint64_t{1} << 25;

Bytes BytesOf(const std::string& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

std::uint8_t* ChannelsOf(Pixels& pixels) {
    return reinterpret_cast<std::uint8_t*>(pixels.Data().data());
}

int StrideOf(const Pixels& pixels) {
    return pixels.Width() * static_cast<int>(sizeof(Color32));
}

struct Size {
    int width = 0;
    int height = 0;
};

/// Whether a picture decoded at `size` is halved, as half of it still holds `scale` of the whole.
bool HalfIsEnough(Size size, Size whole, float scale) {
    const auto isEnough = [&](int side, int wholeSide) {
        return static_cast<float>((side + 1) / 2) >= static_cast<float>(wholeSide) * scale;
    };
    return isEnough(size.width, whole.width) && isEnough(size.height, whole.height) && size.width > 1 &&
           size.height > 1;
}

/// A decoder that cannot shrink while it reads, or not faster than halving what it has read.
Size WholePicture(Size whole, float /*scale*/) {
    return whole;
}

bool MeasurePng(Bytes file, int& width, int& height) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const bool isRead = png_image_begin_read_from_memory(&image, file.data(), file.size()) != 0;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return isRead;
}

bool DecodePng(Bytes file, Pixels& pixels) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    return png_image_finish_read(&image, nullptr, ChannelsOf(pixels), -StrideOf(pixels), nullptr) != 0;
}

std::unique_ptr<void, decltype(&tjDestroy)> NewJpegReader() {
    return {tjInitDecompress(), &tjDestroy};
}

bool MeasureJpeg(Bytes file, int& width, int& height) {
    int subsampling = 0;
    int colorSpace = 0;
    return tjDecompressHeader3(NewJpegReader().get(), file.data(), file.size(), &width, &height, &subsampling,
                               &colorSpace) == 0;
}

/// The least of the reader's own scaling factors that is at least `scale`, as the discrete cosine transform shrinks
/// for almost nothing.
Size ScaledJpeg(Size whole, float scale) {
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    tjscalingfactor best{1, 1};
    for (int index = 0; factors != nullptr && index < count; ++index) {
        const tjscalingfactor factor = factors[index];
        const float value = static_cast<float>(factor.num) / static_cast<float>(factor.denom);
        if (value >= scale && value < static_cast<float>(best.num) / static_cast<float>(best.denom)) {
            best = factor;
        }
    }
    return {TJSCALED(whole.width, best), TJSCALED(whole.height, best)};
}

bool DecodeJpeg(Bytes file, Pixels& pixels) {
    return tjDecompress2(NewJpegReader().get(), file.data(), file.size(), ChannelsOf(pixels), pixels.Width(),
                         StrideOf(pixels), pixels.Height(), TJPF_RGBA, TJFLAG_BOTTOMUP) == 0;
}

bool MeasureWebp(Bytes file, int& width, int& height) {
    return WebPGetInfo(file.data(), file.size(), &width, &height) != 0;
}

std::uint64_t TexelsOf(int width, int height) {
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
}

std::optional<std::size_t> PngDecoderBytes(Bytes /*file*/, int /*width*/, int /*height*/) {
    // A row at a time.
    return 0;
}

/// A lossless picture is decoded whole into the decoder's own buffer, four bytes a texel, before it is converted;
/// where the file's start does not yet tell, as where a chunk of alpha comes first, it is taken to be lossless. A lossy
/// one with alpha keeps a plane of it.
std::optional<std::size_t> WebpDecoderBytes(Bytes file, int width, int height) {
    WebPBitstreamFeatures features;
    const bool isKnown = WebPGetFeatures(file.data(), file.size(), &features) == VP8_STATUS_OK;
    const std::uint64_t texels = TexelsOf(width, height);
    if (isKnown && features.format == 1) {
        return features.has_alpha != 0 ? texels : 0;
    }
    return texels * sizeof(Color32);
}

bool DecodeWebp(Bytes file, Pixels& pixels) {
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0) {
        return false;
    }
    config.options.flip = 1;
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {ChannelsOf(pixels), StrideOf(pixels), pixels.Data().size_bytes()};
    return WebPDecode(file.data(), file.size(), &config) == VP8_STATUS_OK;
}

/// Where the reader of a JPEG file jumps back to, rather than ending the process, when the file is damaged.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    /// A file cut short only warns, and is read as if it went on grey. The turbo reader fails it, and so does this.
    bool warned;
};

[[noreturn]] void LeaveJpeg(j_common_ptr reader) {
    std::longjmp(reinterpret_cast<JpegErrors*>(reader->err)->jump, 1);
}

void NoteJpegWarning(j_common_ptr reader, int level) {
    if (level < 0) {
        reinterpret_cast<JpegErrors*>(reader->err)->warned = true;
    }
}

// The reader jumps out of these on a damaged file: they hold nothing that needs destroying.

/// Reads the header and starts the reader at the same scaling factor that the turbo reader picks for a picture of
/// that size, the first of its factors that fits it, so that both give the same pixels.
bool StartJpeg(jpeg_decompress_struct& reader, JpegErrors& errors, Bytes file, int width, int height) {
    if (setjmp(errors.jump) != 0) {
        return false;
    }
    jpeg_mem_src(&reader, file.data(), file.size());
    jpeg_read_header(&reader, TRUE);
    reader.out_color_space = JCS_EXT_RGBA;
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    const int wholeWidth = static_cast<int>(reader.image_width);
    const int wholeHeight = static_cast<int>(reader.image_height);
    for (int index = 0; factors != nullptr && index < count; ++index) {
        if (TJSCALED(wholeWidth, factors[index]) <= width && TJSCALED(wholeHeight, factors[index]) <= height) {
            reader.scale_num = factors[index].num;
            reader.scale_denom = factors[index].denom;
            break;
        }
    }
    jpeg_start_decompress(&reader);
    return static_cast<int>(reader.output_width) == width && static_cast<int>(reader.output_height) == height;
}

/// Reads up to `rows` more rows into the picture, from the bottom up, and finishes the reader after the last.
bool ReadJpegRows(jpeg_decompress_struct& reader, JpegErrors& errors, Pixels& pixels, int rows) {
    if (setjmp(errors.jump) != 0) {
        return false;
    }
    const JDIMENSION last = std::min(reader.output_height, reader.output_scanline + static_cast<JDIMENSION>(rows));
    while (reader.output_scanline < last) {
        JSAMPROW row = ChannelsOf(pixels) +
                       static_cast<std::ptrdiff_t>(pixels.Height() - 1 - reader.output_scanline) * StrideOf(pixels);
        jpeg_read_scanlines(&reader, &row, 1);
    }
    if (reader.output_scanline == reader.output_height) {
        jpeg_finish_decompress(&reader);
    }
    return true;
}

/// Reads the header as far as the first scan into `reader`, without the reader giving up on a file cut short.
bool ReadJpegHeader(jpeg_decompress_struct& reader, JpegErrors& errors, Bytes file) {
    if (setjmp(errors.jump) != 0) {
        return false;
    }
    jpeg_mem_src(&reader, file.data(), file.size());
    return jpeg_read_header(&reader, TRUE) == JPEG_HEADER_OK;
}

/// Read in several scans, a JPEG file has each block's coefficients kept until the last scan, two bytes each. None
/// where the bytes end before the first scan.
std::optional<std::size_t> JpegDecoderBytes(Bytes file, int /*width*/, int /*height*/) {
    JpegErrors errors{};
    jpeg_decompress_struct reader{};
    reader.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = LeaveJpeg;
    errors.manager.emit_message = NoteJpegWarning;
    jpeg_create_decompress(&reader);
    constexpr std::uint64_t kCoefficientBytes = 64 * sizeof(JCOEF);
    std::optional<std::size_t> bytes;
    if (ReadJpegHeader(reader, errors, file) && !errors.warned) {
        bytes = 0;
        if (reader.progressive_mode != 0 || reader.comps_in_scan < reader.num_components) {
            for (int index = 0; index < reader.num_components; ++index) {
                const jpeg_component_info& component = reader.comp_info[index];
                *bytes += static_cast<std::size_t>(std::uint64_t{component.width_in_blocks} *
                                                   component.height_in_blocks * kCoefficientBytes);
            }
        }
    }
    jpeg_destroy_decompress(&reader);
    return bytes;
}

/// How one kind of file is read. Both functions answer whether they succeeded.
struct Format {
    std::string_view signature;
    bool (*measure)(Bytes file, int& width, int& height);
    /// What the decoder keeps beside the pixels, from the file's header, whatever the scale; none where the bytes hold
    /// too little of the header to tell.
    std::optional<std::size_t> (*decoderBytes)(Bytes file, int width, int height);
    /// The least size that the format decodes to at once, at least `scale` times the whole.
    Size (*scaled)(Size whole, float scale);
    /// Fills a picture of such a size, from the bottom row up.
    bool (*decode)(Bytes file, Pixels& pixels);
    /// The most pixels that one byte of the file can stand for. A PNG's rows are deflated, which grows a byte 1032
    /// times at most, and a row holds at least a bit a pixel. The entropy coders of JPEG and WebP may spend less than
    /// a bit on a whole block, so theirs is only a generous bound.
    std::uint64_t mostPixelsPerByte;
};

constexpr std::array kFormats{Format{"\x89PNG", MeasurePng, PngDecoderBytes, WholePicture, DecodePng, 8 * 1032},
                              Format{"\xFF\xD8", MeasureJpeg, JpegDecoderBytes, ScaledJpeg, DecodeJpeg, 1 << 16},
                              Format{"RIFF", MeasureWebp, WebpDecoderBytes, WholePicture, DecodeWebp, 1 << 16}};

const Format& FormatOf(const std::string& file) {
    for (const Format& format : kFormats) {
        if (file.starts_with(format.signature)) {
            return format;
        }
    }
    throw std::runtime_error("The picture is no PNG, JPEG or WebP file");
}

/// The room in `PictureFile::kDecodingBudget` that the decodings hold: those in steps hold theirs for frames, and leave
/// over enough for any one decoding at once, which gives its room back before it returns. So a decoding at once waits
/// only for others at once, which wait for nothing, and none waits for itself.
class DecodingBudget {
public:
    static DecodingBudget& Get() {
        static DecodingBudget budget;
        return budget;
    }

    void Take(std::size_t bytes) {
        std::unique_lock lock(_mutex);
        _room.wait(lock, [&] { return _taken + bytes <= PictureFile::kDecodingBudget; });
        _taken += bytes;
    }

    bool TryTakeInSteps(std::size_t bytes) {
        const std::scoped_lock lock(_mutex);
        if (_takenInSteps + bytes > PictureFile::kDecodingBudget - PictureFile::kMostDecodingBytes ||
            _taken + bytes > PictureFile::kDecodingBudget) {
            return false;
        }
        _taken += bytes;
        _takenInSteps += bytes;
        return true;
    }

    void Give(std::size_t bytes, bool isInSteps) {
        {
            const std::scoped_lock lock(_mutex);
            _taken -= bytes;
            if (isInSteps) {
                _takenInSteps -= bytes;
            }
        }
        _room.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _room;
    std::size_t _taken = 0;
    std::size_t _takenInSteps = 0;
};

/// Refuses a header that declares more pixels than a file of that size could hold, before they are allocated.
void CheckHeldBy(const Format& format, std::size_t fileSize, int width, int height) {
    const auto pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (pixels / format.mostPixelsPerByte > fileSize) {
        throw std::runtime_error(
            fmt::format("The picture's header declares {0}x{1} pixels, more than its {2} bytes "
                        "can hold",
                        width, height, fileSize));
    }
}

}  // namespace

PictureFile::PictureFile(std::string bytes, std::function<std::string()> readAgain, std::optional<std::size_t> fileSize)
    : _bytes(std::move(bytes)), _readAgain(std::move(readAgain)) {
    const auto isSound = [](int side) { return side > 0 && side <= kLongestSide; };
    const auto measure = [&] {
        return FormatOf(_bytes).measure(BytesOf(_bytes), _width, _height) && isSound(_width) && isSound(_height);
    };
    bool isMeasured = measure();
    if (!isMeasured && _readAgain) {
        _bytes = _readAgain();
        fileSize = _bytes.size();
        isMeasured = measure();
    }
    if (!isMeasured) {
        throw std::runtime_error("The picture's header is damaged");
    }
    if (static_cast<std::uint64_t>(_width) * static_cast<std::uint64_t>(_height) > kMostTexels) {
        throw std::runtime_error(
            fmt::format("The picture's header declares {0}x{1} pixels, more than the game draws", _width, _height));
    }
    // A bundle's directory may give a size larger than the file: each decoding checks the bytes it reads again too.
    if (const std::optional<std::size_t> size = _readAgain ? fileSize : _bytes.size()) {
        CheckHeldBy(FormatOf(_bytes), *size, _width, _height);
    }
    const Format& format = FormatOf(_bytes);
    _format = static_cast<std::uint8_t>(&format - kFormats.data());
    std::optional<std::size_t> decoderBytes = format.decoderBytes(BytesOf(_bytes), _width, _height);
    if (!decoderBytes && _readAgain) {
        _bytes = _readAgain();
        decoderBytes = format.decoderBytes(BytesOf(_bytes), _width, _height);
    }
    // A header that cannot be read so far is of a damaged file; the decoding tells so.
    _decoderBytes = decoderBytes.value_or(0);
    if (const std::size_t most = std::max(DecodingBytes(1), DecodingBytes(0.5F)); most > kMostDecodingBytes) {
        throw std::runtime_error(
            fmt::format("The picture's header declares {0}x{1} pixels, whose decoding takes {2} MB, "
                        "more than a picture may",
                        _width, _height, most >> 20));
    }
    if (_readAgain) {
        _bytes.clear();
        _bytes.shrink_to_fit();
    }
}

std::size_t PictureFile::DecodingBytes(float scale) const {
    const Size whole{_width, _height};
    const Size size = kFormats.at(_format).scaled(whole, std::min(scale, 1.0F));
    std::uint64_t bytes = _decoderBytes + TexelsOf(size.width, size.height) * sizeof(Color32);
    // The first halving is made beside the decoded picture; the later ones are smaller than it together.
    if (HalfIsEnough(size, whole, scale)) {
        bytes += TexelsOf((size.width + 1) / 2, (size.height + 1) / 2) * sizeof(Color32);
    }
    return static_cast<std::size_t>(bytes);
}

/// Room taken in the budget, for a decoding at once or in steps.
struct PictureFile::Decoding::Reservation {
    std::size_t bytes = 0;
    bool isInSteps = false;

    Reservation(std::size_t taken, bool inSteps) : bytes(taken), isInSteps(inSteps) {}
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;
    ~Reservation() { DecodingBudget::Get().Give(bytes, isInSteps); }

    /// Gives back all but `kept` bytes.
    void KeepOnly(std::size_t kept) {
        if (kept < bytes) {
            DecodingBudget::Get().Give(bytes - kept, isInSteps);
            bytes = kept;
        }
    }

    // No more than one picture may take, so that each finds room at last.

    /// Waits for room.
    static std::unique_ptr<Reservation> AtOnce(std::size_t most) {
        const std::size_t bytes = std::min(most, kMostDecodingBytes);
        DecodingBudget::Get().Take(bytes);
        return std::make_unique<Reservation>(bytes, false);
    }
    /// None while the decodings in steps hold too much.
    static std::unique_ptr<Reservation> InSteps(std::size_t most) {
        const std::size_t bytes = std::min(most, kMostDecodingBytes);
        return DecodingBudget::Get().TryTakeInSteps(bytes) ? std::make_unique<Reservation>(bytes, true) : nullptr;
    }
};

Pixels PictureFile::Decode(float scale) const {
    const auto reservation = Decoding::Reservation::AtOnce(DecodingBytes(scale));
    const std::string readBytes = _readAgain ? _readAgain() : std::string();
    const std::string& bytes = _readAgain ? readBytes : _bytes;
    const Format& format = FormatOf(bytes);
    CheckHeldBy(format, bytes.size(), _width, _height);
    const Size size = format.scaled({_width, _height}, std::min(scale, 1.0F));
    Pixels pixels(size.width, size.height);
    if (!format.decode(BytesOf(bytes), pixels)) {
        throw std::runtime_error("The picture is damaged");
    }
    return Shrunk(std::move(pixels), scale);
}

Pixels PictureFile::Shrunk(Pixels pixels, float scale) const {
    while (HalfIsEnough({pixels.Width(), pixels.Height()}, {_width, _height}, scale)) {
        pixels = pixels.Halved();
    }
    return pixels;
}

/// A JPEG file being read, with the rows read so far.
struct PictureFile::Decoding::Jpeg {
    std::string bytes;
    bool isStarted = false;
    JpegErrors errors{};
    jpeg_decompress_struct reader{};
    Pixels pixels;

    Jpeg() {
        reader.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = LeaveJpeg;
        errors.manager.emit_message = NoteJpegWarning;
        jpeg_create_decompress(&reader);
    }
    Jpeg(const Jpeg&) = delete;
    Jpeg& operator=(const Jpeg&) = delete;
    ~Jpeg() { jpeg_destroy_decompress(&reader); }
};

/// A WebP file being decoded as more and more of its bytes are handed over, which decodes as many rows as they hold.
struct PictureFile::Decoding::Webp {
    std::string bytes;
    std::size_t handedOver = 0;
    /// How many bytes each step hands over: enough for about as many pixels as a step of a JPEG file reads.
    std::size_t bytesPerStep = 0;
    WebPDecoderConfig config{};
    WebPIDecoder* decoder = nullptr;
    Pixels pixels;

    Webp() = default;
    Webp(const Webp&) = delete;
    Webp& operator=(const Webp&) = delete;
    ~Webp() {
        if (decoder != nullptr) {
            WebPIDelete(decoder);
        }
    }
};

namespace {

/// About a millisecond of reading.
constexpr int kPixelsPerStep = 1 << 16;

}  // namespace

PictureFile::Decoding PictureFile::StartDecoding(float scale) const {
    return {*this, scale};
}

PictureFile::Decoding::Decoding(const PictureFile& file, float scale) : _file(&file), _scale(scale) {
    std::string bytes = file._readAgain ? file._readAgain() : file._bytes;
    const Format& format = FormatOf(bytes);
    if (format.decode != DecodeJpeg && format.decode != DecodeWebp) {
        return;
    }
    CheckHeldBy(format, bytes.size(), file._width, file._height);
    if (format.decode == DecodeWebp) {
        _webp = std::make_unique<Webp>();
        const auto pixels = static_cast<std::size_t>(file._width) * static_cast<std::size_t>(file._height);
        _webp->bytesPerStep =
            std::max<std::size_t>(1, bytes.size() * kPixelsPerStep / std::max<std::size_t>(pixels, 1));
        _webp->bytes = std::move(bytes);
        return;
    }
    _jpeg = std::make_unique<Jpeg>();
    _jpeg->bytes = std::move(bytes);
}

PictureFile::Decoding::Decoding(Decoding&&) noexcept = default;
PictureFile::Decoding& PictureFile::Decoding::operator=(Decoding&&) noexcept = default;
PictureFile::Decoding::~Decoding() = default;

bool PictureFile::Decoding::Step() {
    if (_pixels) {
        return true;
    }
    if (!_jpeg && !_webp) {
        _pixels = _file->Decode(_scale);
        return true;
    }
    if (!_reservation) {
        _reservation = Reservation::InSteps(_file->DecodingBytes(_scale));
        if (!_reservation) {
            return false;
        }
    }
    if (!(_jpeg ? StepJpeg() : StepWebp())) {
        return false;
    }
    // Only the picture is left of what the decoder held.
    _reservation->KeepOnly(_pixels->Data().size_bytes());
    return true;
}

bool PictureFile::Decoding::StepJpeg() {
    // The reader allocates its buffers as it starts, so it starts only once there is room for them.
    if (!_jpeg->isStarted) {
        _jpeg->isStarted = true;
        const Size size = kFormats.at(_file->_format).scaled({_file->_width, _file->_height}, std::min(_scale, 1.0F));
        if (!StartJpeg(_jpeg->reader, _jpeg->errors, BytesOf(_jpeg->bytes), size.width, size.height) ||
            _jpeg->errors.warned) {
            throw std::runtime_error("The picture is damaged");
        }
    }
    // Its pixels are taken only once it is read, as a picture may be let go before.
    if (_jpeg->pixels.Empty()) {
        _jpeg->pixels =
            Pixels(static_cast<int>(_jpeg->reader.output_width), static_cast<int>(_jpeg->reader.output_height));
    }
    const int rows = std::max(1, kPixelsPerStep / _jpeg->pixels.Width());
    if (!ReadJpegRows(_jpeg->reader, _jpeg->errors, _jpeg->pixels, rows) || _jpeg->errors.warned) {
        throw std::runtime_error("The picture is damaged");
    }
    if (_jpeg->reader.output_scanline < _jpeg->reader.output_height) {
        return false;
    }
    _pixels = _file->Shrunk(std::move(_jpeg->pixels), _scale);
    _jpeg.reset();
    return true;
}

bool PictureFile::Decoding::StepWebp() {
    Webp& webp = *_webp;
    if (webp.decoder == nullptr) {
        // Decoded into the picture itself, from the bottom row up, as `DecodeWebp` does.
        webp.pixels = Pixels(_file->_width, _file->_height);
        if (WebPInitDecoderConfig(&webp.config) == 0) {
            throw std::runtime_error("The picture cannot be decoded");
        }
        webp.config.options.flip = 1;
        webp.config.output.colorspace = MODE_RGBA;
        webp.config.output.is_external_memory = 1;
        webp.config.output.u.RGBA = {ChannelsOf(webp.pixels), StrideOf(webp.pixels), webp.pixels.Data().size_bytes()};
        webp.decoder = WebPIDecode(nullptr, 0, &webp.config);
        if (webp.decoder == nullptr) {
            throw std::runtime_error("The picture cannot be decoded");
        }
    }
    webp.handedOver = std::min(webp.bytes.size(), webp.handedOver + webp.bytesPerStep);
    const VP8StatusCode status = WebPIUpdate(webp.decoder, BytesOf(webp.bytes).data(), webp.handedOver);
    if (status == VP8_STATUS_SUSPENDED && webp.handedOver < webp.bytes.size()) {
        return false;
    }
    if (status != VP8_STATUS_OK) {
        throw std::runtime_error("The picture is damaged");
    }
    _pixels = _file->Shrunk(std::move(webp.pixels), _scale);
    _webp.reset();
    return true;
}

Pixels PictureFile::Decoding::Finish() {
    if (!_pixels && !_reservation && (_jpeg || _webp)) {
        _reservation = Reservation::AtOnce(_file->DecodingBytes(_scale));
    }
    while (!Step()) {
    }
    Pixels pixels = std::exchange(_pixels, std::nullopt).value();
    _reservation.reset();
    return pixels;
}

}  // namespace tarnwick
