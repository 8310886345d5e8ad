/*
 * Follows the sound switches from the settings service to the mixer. The profile, the save
 * requests and the pause of the game all take part, so the tests watch bus volumes and count save
 * signals. A separate test changes the playlist through an authored object.
 */
#include "ui_kit/audio/audio_settings.h"
#include "engine/audio/audio.h"
#include "engine/audio/playlist_controller.h"
#include "engine/scene/template.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"
#include "support/game_test.h"

namespace tarnwick {

namespace {

class AudioSettingsTest : public GameTest {
protected:
    // Also called in the middle of a test, where it stands for a restart.
    void SetUp() override { StartAtLandingMenu(); }

    // Effects come first, then music. A bus that is on reads 0, and a muted one reads -80.
    static std::pair<float, float> EffectsAndMusic() {
        return {Audio::Get().Mixer().Volume("SFXVolume"), Audio::Get().Mixer().Volume("MusicVolume")};
    }
};

TEST_F(AudioSettingsTest, ASwitchMutesItsBusAndSurvivesARestart) {
    EXPECT_EQ(EffectsAndMusic(), std::pair(0.F, 0.F));
    Shared<IAudioSettingsService>().ToggleMusic();
    EXPECT_EQ(EffectsAndMusic(), std::pair(0.F, -80.F));

    StartAtLandingMenu();
    EXPECT_EQ(EffectsAndMusic(), std::pair(0.F, -80.F));
}

TEST_F(AudioSettingsTest, TheProfileWinsOverTheDeviceAndOnlyAChangeSavesIt) {
    int saves = 0;
    auto& requestSave = Shared<RequestSaveSignal>();
    // Removes the handlers already bound, so that a request is counted here and does nothing else.
    requestSave.BoundChains().Clear();
    requestSave.Add([&] { ++saves; });
    auto& settings = Shared<IAudioSettingsService>();
    auto& player = Shared<PlayerModel>();
    player.SetPlayerProfile(std::make_shared<PlayerProfile>());
    player.Properties().SetSettingsValue("SFX_E", false);
    // A value of the wrong type must not mute the bus: music is expected at 0 below.
    player.Properties().SetSettingsValue("MUSIC_E", "not a boolean");

    game->SetPaused(true);
    // Set back so that requests raised during the setup or by pausing are not counted.
    saves = 0;
    settings.ApplyAudioSettings();
    EXPECT_EQ(EffectsAndMusic(), std::pair(-80.F, 0.F));
    EXPECT_EQ(saves, 0);

    settings.ToggleSFX();
    // The fallback is false, so true must be the stored value.
    EXPECT_TRUE(player.Properties().GetSettingsValue("SFX_E", false));
    EXPECT_EQ(saves, 1);

    // Without automatic saving, switching effects off requests no save and does not outlast the
    // pause: afterwards effects read 0, not -80, and the flag is true again.
    settings.AutoSaveSettings = false;
    settings.SetSFXEnabled(false);
    EXPECT_EQ(saves, 1);
    game->SetPaused(false);
    EXPECT_EQ(EffectsAndMusic(), std::pair(0.F, 0.F));
    EXPECT_TRUE(settings.AutoSaveSettings);
}

TEST_F(AudioSettingsTest, AnObjectChangesThePlaylistAndLeavesShufflingAsItWas) {
    const auto controller = Audio::FindPlaylistController("CommonPlaylistController");
    // Set explicitly, so that the random first song has a known value to leave alone.
    controller->Shuffle = false;
    Instantiate(Template::Parse(
        R"({"ChangePlaylist": {"PlaylistName": "ResultScreen", "StartPlaylist": true, "StartWithRandomSong": true}})"));

    EXPECT_EQ(controller->PlaylistName(), "ResultScreen");
    EXPECT_TRUE(controller->CurrentClip());
    EXPECT_FALSE(controller->Shuffle);
}

}  // namespace

}  // namespace tarnwick
