#include "engine/render/picture_format.h"

#include <fmt/format.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace tarnwick {
namespace {

constexpr int kLongestSide = 16384;
/// A picture is decoded whole before it shrinks, at four bytes a texel. The largest that the game draws, the town map,
/// has 9.4 million texels; this is more than three times as many, 128 MB.
constexpr std::uint64_t kMostTexels = std::uint64_t{1} << 25;

std::uint8_t* ChannelsOf(Pixels& pixels) {
    return reinterpret_cast<std::uint8_t*>(pixels.Data().data());
}

int StrideOf(const Pixels& pixels) {
    return pixels.Width() * static_cast<int>(sizeof(Color32));
}

/// A decoder that cannot shrink while it reads, or not faster than halving what it has read.
PictureSize WholePicture(PictureSize whole, float /*scale*/) {
    return whole;
}

bool MeasurePng(PictureBytes file, int& width, int& height) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const bool isRead = png_image_begin_read_from_memory(&image, file.data(), file.size()) != 0;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return isRead;
}

std::optional<std::size_t> PngDecoderBytes(PictureBytes /*file*/, int /*width*/, int /*height*/) {
    // A row at a time.
    return 0;
}

bool DecodePng(PictureBytes file, Pixels& pixels) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    return png_image_finish_read(&image, nullptr, ChannelsOf(pixels), -StrideOf(pixels), nullptr) != 0;
}

std::unique_ptr<void, decltype(&tjDestroy)> NewTurboReader() {
    return {tjInitDecompress(), &tjDestroy};
}

bool MeasureJpeg(PictureBytes file, int& width, int& height) {
    int subsampling = 0;
    int colorSpace = 0;
    return tjDecompressHeader3(NewTurboReader().get(), file.data(), file.size(), &width, &height, &subsampling,
                               &colorSpace) == 0;
}

/// The least of the reader's own scaling factors that is at least `scale`, as the discrete cosine transform shrinks
/// for almost nothing.
PictureSize ScaledJpeg(PictureSize whole, float scale) {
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

bool DecodeJpeg(PictureBytes file, Pixels& pixels) {
    return tjDecompress2(NewTurboReader().get(), file.data(), file.size(), ChannelsOf(pixels), pixels.Width(),
                         StrideOf(pixels), pixels.Height(), TJPF_RGBA, TJFLAG_BOTTOMUP) == 0;
}

[[noreturn]] void LeaveJpeg(j_common_ptr reader) {
    std::longjmp(reinterpret_cast<JpegErrors*>(reader->err)->jump, 1);
}

void NoteJpegWarning(j_common_ptr reader, int level) {
    if (level < 0) {
        reinterpret_cast<JpegErrors*>(reader->err)->warned = true;
    }
}

// The reader jumps out of these on a damaged file: they hold nothing that needs destroying.

/// Reads the header as far as the first scan, without the reader giving up on a file cut short.
bool ReadJpegHeader(JpegReader& jpeg, PictureBytes file) {
    if (setjmp(jpeg.errors.jump) != 0) {
        return false;
    }
    jpeg_mem_src(&jpeg.reader, file.data(), file.size());
    return jpeg_read_header(&jpeg.reader, TRUE) == JPEG_HEADER_OK;
}

/// Read in several scans, a JPEG file has each block's coefficients kept until the last scan, two bytes each. None
/// where the bytes end before the first scan.
std::optional<std::size_t> JpegDecoderBytes(PictureBytes file, int /*width*/, int /*height*/) {
    JpegReader jpeg;
    constexpr std::uint64_t kCoefficientBytes = 64 * sizeof(JCOEF);
    if (!ReadJpegHeader(jpeg, file) || jpeg.errors.warned) {
        return std::nullopt;
    }
    const jpeg_decompress_struct& reader = jpeg.reader;
    std::size_t bytes = 0;
    if (reader.progressive_mode != 0 || reader.comps_in_scan < reader.num_components) {
        for (int index = 0; index < reader.num_components; ++index) {
            const jpeg_component_info& component = reader.comp_info[index];
            bytes += static_cast<std::size_t>(std::uint64_t{component.width_in_blocks} * component.height_in_blocks *
                                              kCoefficientBytes);
        }
    }
    return bytes;
}

bool MeasureWebp(PictureBytes file, int& width, int& height) {
    return WebPGetInfo(file.data(), file.size(), &width, &height) != 0;
}

/// A lossless picture is decoded whole into the decoder's own buffer, four bytes a texel, before it is converted;
/// where the file's start does not yet tell, as where a chunk of alpha comes first, it is taken to be lossless. A lossy
/// one with alpha keeps a plane of it.
std::optional<std::size_t> WebpDecoderBytes(PictureBytes file, int width, int height) {
    WebPBitstreamFeatures features;
    const bool isKnown = WebPGetFeatures(file.data(), file.size(), &features) == VP8_STATUS_OK;
    const std::uint64_t texels = TexelsOf(width, height);
    if (isKnown && features.format == 1) {
        return features.has_alpha != 0 ? texels : 0;
    }
    return texels * sizeof(Color32);
}

bool DecodeWebp(PictureBytes file, Pixels& pixels) {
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

constexpr std::array kFormats{
    PictureFormat{PictureKind::Png, "\x89PNG", MeasurePng, PngDecoderBytes, WholePicture, DecodePng, 8 * 1032},
    PictureFormat{PictureKind::Jpeg, "\xFF\xD8", MeasureJpeg, JpegDecoderBytes, ScaledJpeg, DecodeJpeg, 1 << 16},
    PictureFormat{PictureKind::Webp, "RIFF", MeasureWebp, WebpDecoderBytes, WholePicture, DecodeWebp, 1 << 16}};

}  // namespace

PictureBytes BytesOf(std::string_view file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

std::uint64_t TexelsOf(int width, int height) {
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
}

const PictureFormat& PictureFormat::Of(std::string_view file) {
    for (const PictureFormat& format : kFormats) {
        if (file.starts_with(format.signature)) {
            return format;
        }
    }
    throw std::runtime_error("The picture is no PNG, JPEG or WebP file");
}

bool IsDrawableSide(int side) {
    return side > 0 && side <= kLongestSide;
}

void CheckDrawable(int width, int height) {
    if (TexelsOf(width, height) > kMostTexels) {
        throw std::runtime_error(
            fmt::format("The picture's header declares {0}x{1} pixels, more than the game draws", width, height));
    }
}

void CheckHeldBy(const PictureFormat& format, std::size_t fileSize, int width, int height) {
    if (TexelsOf(width, height) / format.mostPixelsPerByte > fileSize) {
        throw std::runtime_error(fmt::format(
            "The picture's header declares {0}x{1} pixels, more than its {2} bytes can hold", width, height, fileSize));
    }
}

JpegReader::JpegReader() {
    reader.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = LeaveJpeg;
    errors.manager.emit_message = NoteJpegWarning;
    jpeg_create_decompress(&reader);
}

JpegReader::~JpegReader() {
    jpeg_destroy_decompress(&reader);
}

bool JpegReader::Start(PictureBytes file, PictureSize size) {
    if (setjmp(errors.jump) != 0) {
        return false;
    }
    jpeg_mem_src(&reader, file.data(), file.size());
    jpeg_read_header(&reader, TRUE);
    reader.out_color_space = JCS_EXT_RGBA;
    // The first of the turbo reader's factors that fits the size.
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    const int wholeWidth = static_cast<int>(reader.image_width);
    const int wholeHeight = static_cast<int>(reader.image_height);
    for (int index = 0; factors != nullptr && index < count; ++index) {
        if (TJSCALED(wholeWidth, factors[index]) <= size.width &&
            TJSCALED(wholeHeight, factors[index]) <= size.height) {
            reader.scale_num = factors[index].num;
            reader.scale_denom = factors[index].denom;
            break;
        }
    }
    jpeg_start_decompress(&reader);
    return static_cast<int>(reader.output_width) == size.width && static_cast<int>(reader.output_height) == size.height;
}

bool JpegReader::ReadRows(Pixels& pixels, int rows) {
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

}  // namespace tarnwick
