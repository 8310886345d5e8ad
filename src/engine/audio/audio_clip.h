#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/asset.h"

namespace tarnwick {

/// A WAV or Ogg Vorbis file. Only a real output decodes it.
class AudioClip : public Asset {
public:
    /// Throws if the file's headers do not give its length. With `readAgain`, which must give the same bytes, it
    /// holds them only while someone else does, as an output that plays or keeps the sound, and reads them again when
    /// they are asked for after that.
    explicit AudioClip(std::string bytes, std::function<std::string()> readAgain = nullptr);
    /// From the file's start and end alone, which hold its length in most files; otherwise it reads the whole with
    /// `readAgain`, which must be given.
    AudioClip(std::string_view start, std::string_view end, std::function<std::string()> readAgain);

    /// Reads up to `count` bytes of a file from `offset` on, fewer where it ends.
    using PartReader = std::function<std::string(std::size_t offset, std::size_t count)>;
    /// From as little of a file of `size` bytes as tells its length: the header of a WAV file; the header and the
    /// last page of an Ogg file, looked for in its last `kLastPageBytes` and then in its last `kTrailerBytes`.
    static std::shared_ptr<AudioClip> FromParts(std::size_t size, const PartReader& readPart,
                                                std::function<std::string()> readAgain);

    /// Enough of a file's start and of its end to tell the length of most sounds.
    static constexpr std::size_t kHeaderBytes = 4 << 10;
    static constexpr std::size_t kTrailerBytes = 72 << 10;
    /// Enough of an Ogg file's end to hold its last page in most files.
    static constexpr std::size_t kLastPageBytes = 8 << 10;

    /// The same bytes for as long as anyone holds them.
    std::shared_ptr<const std::string> Bytes() const;
    float Seconds() const { return _seconds; }

private:
    std::function<std::string()> _readAgain;
    /// Without `_readAgain`, always held.
    mutable std::shared_ptr<const std::string> _bytes;
    mutable std::weak_ptr<const std::string> _lent;
    float _seconds;
};

}  // namespace tarnwick
