#include "engine/render/picture_file.h"

#include <fmt/format.h>
#include <webp/decode.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/picture_format.h"

namespace tarnwick {
namespace {

/// Whether a picture decoded at `size` is halved, as half of it still holds `scale` of the whole.
bool HalfIsEnough(PictureSize size, PictureSize whole, float scale) {
    const auto isEnough = [&](int side, int wholeSide) {
        return static_cast<float>((side + 1) / 2) >= static_cast<float>(wholeSide) * scale;
    };
    return isEnough(size.width, whole.width) && isEnough(size.height, whole.height) && size.width > 1 &&
           size.height > 1;
}

/// The room in `PictureFile::kDecodingBudget` that the decodings hold.
DecodingBudget& Budget() {
    static DecodingBudget budget(PictureFile::kDecodingBudget, PictureFile::kMostDecodingBytes);
    return budget;
}

std::uint8_t* ChannelsOf(Pixels& pixels) {
    return reinterpret_cast<std::uint8_t*>(pixels.Data().data());
}

int StrideOf(const Pixels& pixels) {
    return pixels.Width() * static_cast<int>(sizeof(Color32));
}

}  // namespace

PictureFile::PictureFile(std::string bytes, std::function<std::string()> readAgain, std::optional<std::size_t> fileSize)
    : _bytes(std::move(bytes)), _readAgain(std::move(readAgain)) {
    const auto measure = [&] {
        _format = &PictureFormat::Of(_bytes);
        return _format->measure(BytesOf(_bytes), _width, _height) && IsDrawableSide(_width) && IsDrawableSide(_height);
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
    CheckDrawable(_width, _height);
    // A bundle's directory may give a size larger than the file: each decoding checks the bytes it reads again too.
    if (const std::optional<std::size_t> size = _readAgain ? fileSize : _bytes.size()) {
        CheckHeldBy(*_format, *size, _width, _height);
    }
    std::optional<std::size_t> decoderBytes = _format->decoderBytes(BytesOf(_bytes), _width, _height);
    if (!decoderBytes && _readAgain) {
        _bytes = _readAgain();
        decoderBytes = _format->decoderBytes(BytesOf(_bytes), _width, _height);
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
    const PictureSize whole{_width, _height};
    const PictureSize size = _format->scaled(whole, std::min(scale, 1.0F));
    std::uint64_t bytes = _decoderBytes + TexelsOf(size.width, size.height) * sizeof(Color32);
    // The first halving is made beside the decoded picture; the later ones are smaller than it together.
    if (HalfIsEnough(size, whole, scale)) {
        bytes += TexelsOf((size.width + 1) / 2, (size.height + 1) / 2) * sizeof(Color32);
    }
    return static_cast<std::size_t>(bytes);
}

Pixels PictureFile::Decode(float scale) const {
    const PictureSize size = _format->scaled({_width, _height}, std::min(scale, 1.0F));
    return Shrunk(DecodeAt(size.width, size.height, DecodingBytes(scale)), scale);
}

void PictureFile::Check() const {
    // The least size reads every byte all the same, and is not halved.
    const PictureSize size = _format->scaled({_width, _height}, 0);
    DecodeAt(size.width, size.height, _decoderBytes + TexelsOf(size.width, size.height) * sizeof(Color32));
}

Pixels PictureFile::DecodeAt(int width, int height, std::size_t bytes) const {
    const auto reservation = Budget().AtOnce(bytes);
    const std::string readBytes = _readAgain ? _readAgain() : std::string();
    const std::string& file = _readAgain ? readBytes : _bytes;
    CheckHeldBy(*_format, file.size(), _width, _height);
    Pixels pixels(width, height);
    if (!_format->decode(BytesOf(file), pixels)) {
        throw std::runtime_error("The picture is damaged");
    }
    return pixels;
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
    JpegReader reader;
    Pixels pixels;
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
    // A PNG file is decoded in one step.
    const PictureKind kind = file._format->kind;
    if (kind == PictureKind::Png) {
        return;
    }
    std::string bytes = file._readAgain ? file._readAgain() : file._bytes;
    CheckHeldBy(*file._format, bytes.size(), file._width, file._height);
    if (kind == PictureKind::Webp) {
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
        _reservation = Budget().InSteps(_file->DecodingBytes(_scale));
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
    Jpeg& jpeg = *_jpeg;
    // The reader allocates its buffers as it starts, so it starts only once there is room for them.
    if (!jpeg.isStarted) {
        jpeg.isStarted = true;
        const PictureSize size = _file->_format->scaled({_file->_width, _file->_height}, std::min(_scale, 1.0F));
        if (!jpeg.reader.Start(BytesOf(jpeg.bytes), size) || jpeg.reader.errors.warned) {
            throw std::runtime_error("The picture is damaged");
        }
    }
    const jpeg_decompress_struct& reader = jpeg.reader.reader;
    // Its pixels are taken only once it is read, as a picture may be let go before.
    if (jpeg.pixels.Empty()) {
        jpeg.pixels = Pixels(static_cast<int>(reader.output_width), static_cast<int>(reader.output_height));
    }
    const int rows = std::max(1, kPixelsPerStep / jpeg.pixels.Width());
    if (!jpeg.reader.ReadRows(jpeg.pixels, rows) || jpeg.reader.errors.warned) {
        throw std::runtime_error("The picture is damaged");
    }
    if (reader.output_scanline < reader.output_height) {
        return false;
    }
    _pixels = _file->Shrunk(std::move(jpeg.pixels), _scale);
    _jpeg.reset();
    return true;
}

bool PictureFile::Decoding::StepWebp() {
    Webp& webp = *_webp;
    if (webp.decoder == nullptr) {
        // Decoded into the picture itself, from the bottom row up, as a decoding at once is.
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
        _reservation = Budget().AtOnce(_file->DecodingBytes(_scale));
    }
    while (!Step()) {
    }
    Pixels pixels = std::exchange(_pixels, std::nullopt).value();
    _reservation.reset();
    return pixels;
}

}  // namespace tarnwick
