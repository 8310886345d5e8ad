#include "engine/platform/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/shared_library.h"

namespace tarnwick {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr int kUntimed = -1;
constexpr int kMusicFadeMilliseconds = 350;
constexpr int kEffectFadeMilliseconds = 40;

/// The mixer's functions, from its library, which is loaded when the first device opens: a run without sound does
/// not load it, nor the decoders that it links.
struct MixerFunctions {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
#define TARNWICK_MIXER_FUNCTION(name) decltype(&::Mix_##name) name = library.Find<decltype(::Mix_##name)>("Mix_" #name)
    TARNWICK_MIXER_FUNCTION(AllocateChannels);
    TARNWICK_MIXER_FUNCTION(CloseAudio);
    TARNWICK_MIXER_FUNCTION(FadeInMusic);
    TARNWICK_MIXER_FUNCTION(FadeOutChannel);
    TARNWICK_MIXER_FUNCTION(FadeOutMusic);
    TARNWICK_MIXER_FUNCTION(FreeChunk);
    TARNWICK_MIXER_FUNCTION(FreeMusic);
    TARNWICK_MIXER_FUNCTION(HaltMusic);
    TARNWICK_MIXER_FUNCTION(LoadMUS_RW);
    TARNWICK_MIXER_FUNCTION(LoadWAV_RW);
    TARNWICK_MIXER_FUNCTION(OpenAudio);
    TARNWICK_MIXER_FUNCTION(Pause);
    TARNWICK_MIXER_FUNCTION(PauseMusic);
    TARNWICK_MIXER_FUNCTION(PlayChannelTimed);
    TARNWICK_MIXER_FUNCTION(PlayingMusic);
    TARNWICK_MIXER_FUNCTION(Quit);
    TARNWICK_MIXER_FUNCTION(Resume);
    TARNWICK_MIXER_FUNCTION(ResumeMusic);
    TARNWICK_MIXER_FUNCTION(SetPostMix);
    TARNWICK_MIXER_FUNCTION(Volume);
    TARNWICK_MIXER_FUNCTION(VolumeMusic);
#undef TARNWICK_MIXER_FUNCTION
};

/// Throws `std::runtime_error` if the library is missing.
const MixerFunctions& Mixer() {
    static const MixerFunctions functions;
    return functions;
}

SDL_RWops* StreamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int VolumeOf(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

/// Keeps the mix of the effects and the music under full scale, however many sound at once. Mixed in floating point,
/// which does not clip, the mix is turned down at once where it would pass full scale, and back up over a few tenths
/// of a second.
class Limiter {
public:
    static void Apply(void* limiter, Uint8* stream, int length) {
        auto& self = *static_cast<Limiter*>(limiter);
        const std::span samples(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
        for (float& sample : samples) {
            self._gain = std::min(self._gain + (1 - self._gain) * kRelease, 1.0F);
            if (std::abs(sample) * self._gain > kCeiling) {
                self._gain = kCeiling / std::abs(sample);
            }
            sample *= self._gain;
        }
    }

private:
    /// Just under what sixteen bits hold.
    static constexpr float kCeiling = 32000.0F / 32768;
    /// The part of the way back to full gain that each sample goes.
    static constexpr float kRelease = 1.0F / (kSampleRate / 2);

    float _gain = 1;
};

/// Plays through an opened sound device. Effects are decoded when first played and kept; music is streamed.
class DeviceOutput : public AudioOutput {
public:
    DeviceOutput() {
        Mixer().AllocateChannels(kChannelCount);
        Mixer().SetPostMix(&Limiter::Apply, &_limiter);
    }
    ~DeviceOutput() override {
        Mixer().HaltMusic();
        Mixer().SetPostMix(nullptr, nullptr);
        _music.reset();
        _effects.clear();
        Mixer().CloseAudio();
        Mixer().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(int voice, const File& file) override {
        auto [effect, isNew] = _effects.try_emplace(file, nullptr, Mixer().FreeChunk);
        if (isNew) {
            effect->second.reset(Mixer().LoadWAV_RW(StreamOf(*file), SDL_TRUE));
            if (!effect->second) {
                Log::Error("A sound cannot be decoded: {}", Mix_GetError());
            }
        }
        if (const int channel = Mixer().PlayChannelTimed(kEveryChannel, effect->second.get(), 0, kUntimed);
            channel >= 0) {
            _voiceOfChannel.at(channel) = voice;
            Mixer().Volume(channel, _effectsVolume);
        }
    }

    void StopEffect(int voice) override {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (_voiceOfChannel.at(channel) == voice) {
                Mixer().FadeOutChannel(channel, kEffectFadeMilliseconds);
            }
        }
    }

    void PlayMusic(const File& file) override {
        _nextMusic = file;
        Mixer().FadeOutMusic(kMusicFadeMilliseconds);
    }

    void SetGains(float effects, float music) override {
        _effectsVolume = VolumeOf(effects);
        Mixer().Volume(kEveryChannel, _effectsVolume);
        Mixer().VolumeMusic(VolumeOf(music));
    }

    void SetPaused(bool paused) override {
        if (paused) {
            Mixer().Pause(kEveryChannel);
            Mixer().PauseMusic();
        } else {
            Mixer().Resume(kEveryChannel);
            Mixer().ResumeMusic();
        }
    }

    void Update() override {
        // Starting music during a fade-out would block until the fade is over.
        if (_nextMusic && Mixer().PlayingMusic() == 0) {
            StartMusic(*std::exchange(_nextMusic, std::nullopt));
        }
    }

private:
    void StartMusic(File file) {
        _music.reset();
        _musicFile = std::move(file);
        if (!_musicFile) {
            return;
        }
        _music.reset(Mixer().LoadMUS_RW(StreamOf(*_musicFile), SDL_TRUE));
        if (!_music || Mixer().FadeInMusic(_music.get(), kForever, kMusicFadeMilliseconds) != 0) {
            Log::Error("Music cannot be played: {}", Mix_GetError());
        }
    }

    std::map<File, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> _effects;
    std::array<std::optional<int>, kChannelCount> _voiceOfChannel;
    int _effectsVolume = MIX_MAX_VOLUME;
    File _musicFile;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _music{nullptr, Mixer().FreeMusic};
    std::optional<File> _nextMusic;
    Limiter _limiter;
};

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::CreateDefault() {
    return Engine::Options().manual ? std::make_shared<AudioOutput>() : OpenDevice();
}

std::shared_ptr<AudioOutput> AudioOutput::OpenDevice() {
    try {
        Mixer();
    } catch (const std::runtime_error& error) {
        Log::Info("Playing without sound: {}", error.what());
        return std::make_shared<AudioOutput>();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mixer().OpenAudio(kSampleRate, AUDIO_F32SYS, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0) {
        return std::make_shared<DeviceOutput>();
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_shared<AudioOutput>();
}

}  // namespace tarnwick
