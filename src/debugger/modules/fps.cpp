/*
 * Adds up real frame times until at least half a second has passed, then turns the frames counted
 * into a rate, stores it and hands it to the listeners.
 */
#include "debugger/modules/fps.h"

#include "debugger/command_panel.h"
#include "engine/engine.h"

namespace tarnwick::debugger {

void FPS::OnLoad() {
    _fps = 0;
    _sampleTime = 0;
    _sampleFrames = 0;
    _frameCount = 0;
    _clock.Restart();
    CommandPanel::RegisterButton("fps/gui", "fps.gui");
    CommandPanel::RegisterButton("fps/graph", "fps.graph");
}

void FPS::OnUnload() {
    CommandPanel::UnregisterButton("fps/gui");
    CommandPanel::UnregisterButton("fps/graph");
}

void FPS::Update() {
    CountFrame(_clock.NextFrame());
}

void FPS::CountFrame(float seconds) {
    ++_frameCount;
    ++_sampleFrames;
    _sampleTime += seconds;
    if (_sampleTime >= kSampleInterval) {
        // Divides by the time really measured, not by the interval: three frames of 0.2 s close
        // the window at 0.6 s and give 5.
        _fps = static_cast<float>(_sampleFrames) / _sampleTime;
        _sampleTime = 0;
        _sampleFrames = 0;
        _sample.Dispatch(_fps);
    }
}

}  // namespace tarnwick::debugger
