/*
 * Finds out how long a sound lasts from its file headers, without decoding it, and hands out the
 * file's bytes. A clip either holds its bytes for good or reads them again on demand and shares
 * them while someone holds them.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace tarnwick {
namespace {

[[noreturn]] void ThrowDamaged() {
    throw std::runtime_error("Not a whole WAV or Ogg Vorbis file");
}

/// The little-endian 32-bit number that lies `offset` bytes after a marker's position.
std::uint32_t NumberAt(std::string_view file, std::size_t marker, std::size_t offset) {
    // The missing marker is tested first, as adding to npos would wrap around.
    if (marker == std::string_view::npos || marker + offset + 4 > file.size()) {
        ThrowDamaged();
    }
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        // The cast keeps bytes from 0x80 up from being sign-extended. The bytes 44 AC 00 00 give
        // 0xAC44, which is 44100.
        number |= std::uint32_t{static_cast<unsigned char>(file[marker + offset + index])} << (8 * index);
    }
    return number;
}

float Duration(std::uint32_t amount, std::uint32_t perSecond) {
    if (perSecond == 0) {
        ThrowDamaged();
    }
    return static_cast<float>(amount) / static_cast<float>(perSecond);
}

// The length is given because the view would otherwise end before the zero byte.
constexpr std::string_view kOggPage("OggS\0", 5);

/// `start` and `end` may be the same whole file.
float SecondsOf(std::string_view start, std::string_view end) {
    if (start.starts_with("RIFF")) {
        // The size follows the chunk's name, and the bytes per second lie 16 after the start of
        // "fmt ": 352800 bytes at 176400 a second last 2 seconds.
        const std::uint32_t bytes = NumberAt(start, start.find("data"), 4);
        return Duration(bytes, NumberAt(start, start.find("fmt "), 16));
    }
    // Each page of an Ogg file counts the samples up to its end.
    const std::uint32_t samples = NumberAt(end, end.rfind(kOggPage), 6);
    // The sample rate follows 7 bytes of marker, 4 of version and 1 of channel count.
    return Duration(samples, NumberAt(start, start.find("\x01vorbis"), 12));
}

float SecondsOf(std::string_view start, std::string_view end, const std::function<std::string()>& readAgain) {
    try {
        return SecondsOf(start, end);
    } catch (const std::runtime_error&) {
        // The parts did not hold what was needed. If the whole file does not either, the second
        // exception reaches the caller.
        const std::string whole = readAgain();
        return SecondsOf(whole, whole);
    }
}

}  // namespace

AudioClip::AudioClip(std::string bytes, std::function<std::string()> readAgain)
    : _readAgain(std::move(readAgain)), _seconds(SecondsOf(bytes, bytes)) {
    // The length has been taken from the bytes by now, so without a way to read them again they
    // can be moved into the clip.
    if (!_readAgain) {
        _bytes = std::make_shared<const std::string>(std::move(bytes));
    }
}

// _readAgain must stay declared before _seconds, whose initialiser already uses it.
AudioClip::AudioClip(std::string_view start, std::string_view end, std::function<std::string()> readAgain)
    : _readAgain(std::move(readAgain)), _seconds(SecondsOf(start, end, _readAgain)) {}

std::shared_ptr<AudioClip> AudioClip::FromParts(std::size_t size, const PartReader& readPart,
                                                std::function<std::string()> readAgain) {
    const std::string start = readPart(0, kHeaderBytes);
    std::string end;
    if (!start.starts_with("RIFF")) {
        const auto trailer = [&](std::size_t count) {
            // Keeps the offset below from wrapping for files smaller than the part asked for.
            count = std::min(count, size);
            return readPart(size - count, count);
        };
        end = trailer(kLastPageBytes);
        // A larger read pays only if the file has more than was just searched. If no page turns up
        // there either, the constructor reads the whole.
        if (end.rfind(kOggPage) == std::string::npos && size > kLastPageBytes) {
            end = trailer(kTrailerBytes);
        }
    }
    return std::make_shared<AudioClip>(start, end, std::move(readAgain));
}

std::shared_ptr<const std::string> AudioClip::Bytes() const {
    if (_bytes) {
        return _bytes;
    }
    if (auto lent = _lent.lock()) {
        return lent;
    }
    auto bytes = std::make_shared<const std::string>(_readAgain());
    // Held weakly, so the memory goes when the last user lets go.
    _lent = bytes;
    return bytes;
}

}  // namespace tarnwick
