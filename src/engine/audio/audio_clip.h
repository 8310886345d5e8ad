#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/asset.h"

namespace tarnwick {

/// A WAV or Ogg Vorbis file. Only a real output decodes it.
class AudioClip : public Asset {
public:
    /// Throws if the file's headers do not give its length. With `readAgain`, which must give the same bytes, it
    /// holds them only while someone else does, as an output that plays or keeps the sound, and reads them again when
    /// they are asked for after that.
    explicit AudioClip(std::string bytes, std::function<std::string()> readAgain = nullptr);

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
