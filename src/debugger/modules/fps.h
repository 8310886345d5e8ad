#pragma once

#include "debugger/module.h"
#include "debugger/real_frame_clock.h"
#include "engine/event/event.h"

namespace tarnwick::debugger {

/// Hears a frame-rate sample, in frames per second.
using SampleDelegate = Event<float>::Listener;

/// Counts frames and publishes the frame rate every half second of real time.
class FPS : public Module {
public:
    static constexpr float kSampleInterval = 0.5F;

    /// The last sample, in frames per second.
    float Fps() const { return _fps; }
    /// Frames since the module was loaded.
    int FrameCount() const { return _frameCount; }
    /// Hears each new sample.
    Event<float>& Sample() { return _sample; }

    void OnLoad() override;
    void OnUnload() override;
    void Update() override;
    /// One frame that took that many seconds of real time.
    void CountFrame(float seconds);

private:
    Event<float> _sample;
    float _fps = 0;
    float _sampleTime = 0;
    int _sampleFrames = 0;
    int _frameCount = 0;
    RealFrameClock _clock;
};

}  // namespace tarnwick::debugger
