#include "engine/platform/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"

namespace tarnwick {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr int kMusicFadeMilliseconds = 350;
constexpr int kEffectFadeMilliseconds = 40;

SDL_RWops* StreamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int VolumeOf(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

/// Plays through an opened sound device. Effects are decoded when first played and kept; music is streamed.
class DeviceOutput : public AudioOutput {
public:
    DeviceOutput() { Mix_AllocateChannels(kChannelCount); }
    ~DeviceOutput() override {
        Mix_HaltMusic();
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(int voice, const File& file) override {
        auto [effect, isNew] = _effects.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew) {
            effect->second.reset(Mix_LoadWAV_RW(StreamOf(*file), SDL_TRUE));
            if (!effect->second) {
                Log::Error("A sound cannot be decoded: {}", Mix_GetError());
            }
        }
        if (const int channel = Mix_PlayChannel(kEveryChannel, effect->second.get(), 0); channel >= 0) {
            _voiceOfChannel.at(channel) = voice;
            Mix_Volume(channel, _effectsVolume);
        }
    }

    void StopEffect(int voice) override {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (_voiceOfChannel.at(channel) == voice) {
                Mix_FadeOutChannel(channel, kEffectFadeMilliseconds);
            }
        }
    }

    void PlayMusic(const File& file) override {
        _nextMusic = file;
        Mix_FadeOutMusic(kMusicFadeMilliseconds);
    }

    void SetGains(float effects, float music) override {
        _effectsVolume = VolumeOf(effects);
        Mix_Volume(kEveryChannel, _effectsVolume);
        Mix_VolumeMusic(VolumeOf(music));
    }

    void SetPaused(bool paused) override {
        if (paused) {
            Mix_Pause(kEveryChannel);
            Mix_PauseMusic();
        } else {
            Mix_Resume(kEveryChannel);
            Mix_ResumeMusic();
        }
    }

    void Update() override {
        // Starting music during a fade-out would block until the fade is over.
        if (_nextMusic && Mix_PlayingMusic() == 0) {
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
        _music.reset(Mix_LoadMUS_RW(StreamOf(*_musicFile), SDL_TRUE));
        if (!_music || Mix_FadeInMusic(_music.get(), kForever, kMusicFadeMilliseconds) != 0) {
            Log::Error("Music cannot be played: {}", Mix_GetError());
        }
    }

    std::map<File, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> _effects;
    std::array<std::optional<int>, kChannelCount> _voiceOfChannel;
    int _effectsVolume = MIX_MAX_VOLUME;
    File _musicFile;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _music{nullptr, Mix_FreeMusic};
    std::optional<File> _nextMusic;
};

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::CreateDefault() {
    return Engine::Options().manual ? std::make_shared<AudioOutput>() : OpenDevice();
}

std::shared_ptr<AudioOutput> AudioOutput::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0) {
        return std::make_shared<DeviceOutput>();
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_shared<AudioOutput>();
}

}  // namespace tarnwick
