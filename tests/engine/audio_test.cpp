/*
 * Checks how sounds take and free voices, how playlists change the music, how an AudioClip finds
 * its length and lends its bytes, and what a device does with them. The fixture puts a
 * RecordingOutput in place of the device and loads the scene with the common sounds and the
 * playlist controller, so most tests read the recorded voices, gains and music changes. The last
 * two open a device of their own, with an SDL driver chosen by environment variables that are set
 * before it opens and removed afterwards.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/playlist_controller.h"
#include "engine/engine_types.h"
#include "engine/platform/audio_output.h"
#include "engine/platform/files.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

// Plays nothing and keeps what it was told: the voices started and not yet stopped, how often
// music was started, and the latest gains, with effects in x and music in y.
struct RecordingOutput : AudioOutput {
    void PlayEffect(int voice, const File&) override { voices.insert(voice); }
    void StopEffect(int voice) override { voices.erase(voice); }
    void PlayMusic(const File&) override { ++musicChanges; }
    void SetGains(float effects, float music) override { gains = {effects, music}; }

    std::set<int> voices;
    int musicChanges = 0;
    Vec2 gains{1, 1};
};

class AudioTest : public EngineTest {
protected:
    // The types are registered before the scene that uses them is loaded, the output is in place
    // before that scene's audio can ask for it, and the controller can be found only once the
    // scene is there.
    AudioTest() {
        RegisterEngineTypes(Engine::Get<TypeRegistry>());
        Engine::Provide<AudioOutput>(output);
        LoadScene("CommonAudio", LoadSceneMode::Additive, Open("commonaudio_scene"));
        controller = Audio::FindPlaylistController("CommonPlaylistController");
    }

    static std::shared_ptr<Bundle> Open(const std::string& name) {
        return Bundle::Open(Bundle::StreamingFolder() / "bundle/included" / name);
    }
    // Empty when no clip is playing, which tells silence from a tune.
    std::string Tune() const { return controller->CurrentClip() ? controller->CurrentClip()->Name() : ""; }

    std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
    // Fetched before the constructor's body provides the output, as member initialisers run first.
    Audio& audio = Audio::Get();
    Ref<PlaylistController> controller;
};

TEST_F(AudioTest, ASoundHoldsOneOfItsVoicesForItsLength) {
    const SoundHandle ticking = audio.PlaySound("ClockTick");
    // The sound lasts about five seconds and has a single voice. At 4.9 s a second request gets a
    // handle that does not play and the first goes on; at 5.1 s the voice is free again.
    RunFor(4.9F);
    EXPECT_FALSE(audio.PlaySound("ClockTick").IsPlaying());
    EXPECT_TRUE(ticking.IsPlaying());
    EXPECT_EQ(output->voices.size(), 1U);
    RunFor(0.2F);
    EXPECT_FALSE(ticking.IsPlaying());
    EXPECT_TRUE(audio.PlaySound("ClockTick").IsPlaying());
}

TEST_F(AudioTest, SoundsStopByHandleOrByName) {
    const SoundHandle first = audio.PlaySound("Click");
    audio.PlaySound("Click");
    audio.PlaySound("Click");
    const SoundHandle other = audio.PlaySound("GetStar");
    // A handle stops just its own sound, so two of the three clicks go on. Stopping by name then
    // ends those and leaves the other sound's voice.
    first.Stop();
    EXPECT_EQ(audio.VoiceCount("Click"), 2);
    audio.StopAllOfSound("Click");
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_EQ(output->voices.size(), 1U);
}

TEST_F(AudioTest, UnknownNamesAreErrorsThatChangeNothing) {
    Audio::ChangePlaylist("SagaMap");
    // An empty name plays nothing, and no problem is expected of it, unlike the unknown name that
    // follows.
    audio.PlaySound("");
    audio.PlaySound("Clack");
    ExpectProblem("Clack");
    Audio::ChangePlaylist("Polkas");
    ExpectProblem("Polkas");
    Audio::TriggerPlaylistClip("Polka");
    ExpectProblem("Polka");
    // Still the tune of the playlist chosen at the start, after both failed requests for music.
    EXPECT_EQ(Tune(), "music/cobbled_streets");
}

TEST_F(AudioTest, MusicOutlivesScenesAndIsNotRestarted) {
    Instantiate(Open("sagamap_audio")->Load<Template>("SagaMapAudio"));
    LoadScene(kBlankScene);
    Audio::ChangePlaylist("SagaMap");
    // One start in all, through the arrival of the bank, the change of scene and the request for
    // the playlist.
    EXPECT_EQ(output->musicChanges, 1);
    Audio::TriggerPlaylistClip("AccuseSuspectTrack");
    // The clip was asked for by name while another playlist was chosen, and the controller moved
    // to the playlist that has it.
    EXPECT_EQ(controller->PlaylistName(), "MainMenu");
    EXPECT_EQ(Tune(), "music/one_of_you");
    // With false the playlist changes but no clip starts, so there is no tune.
    controller->ChangePlaylist("ResultScreen", false);
    EXPECT_EQ(Tune(), "");
}

TEST_F(AudioTest, ShuffleStartsWithAnyClip) {
    controller->Shuffle = true;
    std::set<std::string> tunes;
    // With even draws among three clips, a given one is missed 30 times running with a chance of
    // (2/3)^30, about five in a million, so the test hardly ever fails by bad luck.
    for (int round = 0; round < 30; ++round) {
        controller->ChangePlaylist("MainMenu");
        tunes.insert(Tune());
    }
    EXPECT_EQ(tunes.size(), 3U);
}

TEST_F(AudioTest, ALaterBankReplacesAPlaylistWhileItLives) {
    Instantiate(Open("dustingcommon_audio")->Load<Template>("DustingCommonAudio"));
    EXPECT_EQ(Tune(), "music/under_the_glass");
    // The change of scene takes away the bank that the template brought, and the playlist then
    // gives a different tune.
    LoadScene(kBlankScene);
    Audio::ChangePlaylist("GameplayMusic");
    EXPECT_EQ(Tune(), "music/on_tiptoe");
}

TEST_F(AudioTest, DecibelsBecomeGains) {
    audio.Mixer().SetVolume("MusicVolume", -80);
    audio.Mixer().SetVolume("SFXVolume", -20);
    // -20 dB is 10^(-20/20) = 0.1. At -80 dB the same formula would give 0.0001, but the music is
    // expected to be silent.
    EXPECT_EQ(output->gains, (Vec2{0.1F, 0}));
}

TEST_F(AudioTest, AClipsLengthComesFromItsHeaders) {
    const auto clip = Resources::Load<AudioClip>("music/under_the_glass");
    EXPECT_NEAR(clip->Seconds(), 40, 0.001F);
    // A header cut short, a RIFF mark with nothing usable behind it, and no bytes at all: each
    // must throw rather than give a length.
    for (const std::string& damaged : {clip->Bytes()->substr(0, 30), std::string("RIFFdata"), std::string()}) {
        EXPECT_THROW(AudioClip{damaged}, std::runtime_error);
    }
    // From the file's start and end, or else from the whole file, read again.
    const std::string bytes = *clip->Bytes();
    int reads = 0;
    const auto readAgain = [&] {
        ++reads;
        return bytes;
    };
    const std::string_view whole = bytes;
    // The first 100 bytes and the last 9000 tell the length, so the callback is not used. With
    // just 20 bytes from the start they do not, and the whole file is read once.
    EXPECT_NEAR(AudioClip(whole.substr(0, 100), whole.substr(whole.size() - 9000), readAgain).Seconds(), 40, 0.001F);
    EXPECT_EQ(reads, 0);
    EXPECT_NEAR(AudioClip(whole.substr(0, 20), whole.substr(0, 20), readAgain).Seconds(), 40, 0.001F);
    EXPECT_EQ(reads, 1);
    // Here the whole file is no better than its parts, so the constructor gives up with an
    // exception.
    EXPECT_THROW(AudioClip(whole.substr(0, 20), "", [] { return std::string("OggS"); }), std::runtime_error);
}

TEST_F(AudioTest, AClipFromPartsReadsNoMoreOfItsFileThanTellsItsLength) {
    const std::string ogg = *Resources::Load<AudioClip>("music/under_the_glass")->Bytes();
    // A WAV file of one second, whose header alone holds its length.
    std::string wav = std::string("RIFF....WAVEfmt ") + std::string(16, '\0') + "data" + std::string(4, '\0');
    // Its byte rate and its data's size.
    for (const std::size_t offset : {28, 36}) {
        for (int index = 0; index < 4; ++index) {
            // Writes 8000 with its lowest byte first, as 0x40, 0x1f, 0, 0. With 8000 bytes of data
            // at 8000 bytes a second, the length is one second.
            wav[offset + index] = static_cast<char>((8000U >> (8 * index)) & 0xffU);
        }
    }
    // Makes the file longer than its header, so that a needless read of its end would show in the
    // count.
    wav += std::string(AudioClip::kTrailerBytes, '\0');
    // An Ogg file whose last page lies further from its end than most.
    const std::string farPage = ogg + std::string(2 * AudioClip::kLastPageBytes, '\0');
    struct Case {
        const std::string& file;
        float seconds;
        // The most bytes that may be read: the header for the WAV file, a short piece of the end
        // as well for the Ogg file, and a longer piece besides where the short one misses the last
        // page.
        std::size_t mostRead;
    };
    for (const auto& [file, seconds, mostRead] :
         {Case{wav, 1, AudioClip::kHeaderBytes}, Case{ogg, 40, AudioClip::kHeaderBytes + AudioClip::kLastPageBytes},
          Case{farPage, 40, AudioClip::kHeaderBytes + AudioClip::kLastPageBytes + AudioClip::kTrailerBytes}}) {
        std::size_t read = 0;
        const auto readPart = [&](std::size_t offset, std::size_t count) {
            // substr stops at the end of the file, so the count is of bytes really handed over,
            // not of bytes asked for.
            const std::string part = file.substr(offset, count);
            read += part.size();
            return part;
        };
        const auto clip = AudioClip::FromParts(
            file.size(), readPart, []() -> std::string { throw std::logic_error("The whole file was read"); });
        EXPECT_NEAR(clip->Seconds(), seconds, 0.001F);
        EXPECT_LE(read, mostRead);
    }
}

TEST_F(AudioTest, AClipFromABundleHoldsItsBytesOnlyWhileTheyAreLent) {
    const auto clip = Resources::Load<AudioClip>("music/under_the_glass");
    // While someone holds the bytes, asking again gives the same pointer, not merely equal
    // contents.
    auto lent = clip->Bytes();
    // An output keeps a decoded sound for as long as it holds the bytes that it was decoded from.
    EXPECT_EQ(clip->Bytes(), lent);
    const std::string bytes = *lent;
    // Letting go of the last share must free the bytes, which shows that the clip kept none. The
    // next call has to fetch them anew, with the same contents.
    const std::weak_ptr<const std::string> given = std::exchange(lent, nullptr);
    EXPECT_TRUE(given.expired());
    EXPECT_EQ(*clip->Bytes(), bytes);
    // Made from bytes alone, with no bundle to read them from again.
    const AudioClip held(bytes);
    EXPECT_EQ(held.Bytes(), held.Bytes());
}

TEST_F(AudioTest, TheDeviceDecodesEverySoundAndItsAbsenceIsNoError) {
    // The first driver accepts sound without playing it. The second does not exist, yet the device
    // must still take the same calls, and the log says once that there is no sound.
    for (const char* driver : {"dummy", "no such driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        const auto device = AudioOutput::OpenDevice();
        for (const SoundEvent& sound : controller->GetComponentInParent<AudioBank>()->Sounds) {
            device->PlayEffect(1, sound.Clip->Bytes());
        }
        device->PlayMusic(Resources::Load<AudioClip>("music/music_hall")->Bytes());
        device->Update();
    }
    // The environment belongs to the whole process, so the setting would otherwise reach later
    // tests.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("without sound")).Times(1));
}

TEST_F(AudioTest, TheDeviceNeverClipsHoweverManySoundsPlayAtOnce) {
    // The disk driver writes what the device would play into a file, as it would play it.
    const TemporaryFolder folder;
    const std::filesystem::path played = folder.Path() / "played";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    {
        // The device lives in a block of its own, so that it is closed before its file is read.
        const auto device = AudioOutput::OpenDevice();
        device->SetGains(1, 1);
        device->PlayMusic(Resources::Load<AudioClip>("music/music_hall")->Bytes());
        device->Update();
        // The loudest effects and stingers, each twice, over the music.
        for (int round = 0; round < 2; ++round) {
            for (const char* name : {"Guilty", "Innocent", "Countdown_Go", "PlayButton", "CorrectTap_x2",
                                     "CorrectTap_x3", "CorrectAccusation", "LevelUp", "Click", "MatchEvidence"}) {
                device->PlayEffect(1, audio.FindSound(name)->Clip->Bytes());
            }
        }
        // The device plays in real time, apart from the engine's stepped clock, so the test really
        // has to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    // A missing file becomes an empty string and then no samples, which the check on their number
    // catches before the peak is judged.
    const std::string bytes = Files::Read(played).value_or("");
    std::vector<float> samples(bytes.size() / sizeof(float));
    // The file holds raw floats. Copying them avoids reading floats through a pointer to
    // characters, whose alignment may not suit.
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    ASSERT_GT(samples.size(), std::size_t{44100}) << "a quarter of a second of stereo at least";
    // Heard, and within what sixteen bits hold.
    EXPECT_GT(peak, 0.5F);
    // Scaled to sixteen bits, whose largest value is 32767, the loudest sample must stay below
    // that limit. The lower bound above rules out passing on near silence.
    EXPECT_LT(peak * 32768, 32767) << peak * 32768;
}

}  // namespace
}  // namespace tarnwick
