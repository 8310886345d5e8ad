#pragma once

#include <memory>
#include <string>

namespace tarnwick {

/// Where sound goes. This base is the silent output, which serves a run without a window or without a sound device.
class AudioOutput {
public:
    /// The bytes of a WAV or Ogg file.
    using File = std::shared_ptr<const std::string>;

    virtual ~AudioOutput() = default;

    /// The system's sound device, or the silent output when there is none.
    static std::shared_ptr<AudioOutput> OpenDevice();
    static std::shared_ptr<AudioOutput> CreateDefault();

    /// `voice` is the caller's number for this one playing of the file.
    virtual void PlayEffect(int /*voice*/, const File& /*file*/) {}
    virtual void StopEffect(int /*voice*/) {}
    /// Fades the present music out, then loops the file, if there is one.
    virtual void PlayMusic(const File& /*file*/) {}
    /// 1 plays files as they are, 0 is silence.
    virtual void SetGains(float /*effects*/, float /*music*/) {}
    virtual void SetPaused(bool /*paused*/) {}
    /// Called once a frame.
    virtual void Update() {}
};

}  // namespace tarnwick
