#pragma once

#include <memory>
#include <string>

#include "engine/scene/asset.h"

namespace tarnwick {

/// A WAV or Ogg Vorbis file. Only a real output decodes it.
class AudioClip : public Asset {
public:
    /// Throws if the file's headers do not give its length.
    explicit AudioClip(std::string bytes);

    const std::shared_ptr<const std::string>& Bytes() const { return _bytes; }
    float Seconds() const { return _seconds; }

private:
    std::shared_ptr<const std::string> _bytes;
    float _seconds;
};

}  // namespace tarnwick
