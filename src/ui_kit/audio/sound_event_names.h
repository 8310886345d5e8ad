/*
 * Gathers the audio names that code asks for into one place, so that callers such as the commands
 * in sound_commands.h need no text of their own. Most are plain constants, which those commands
 * return from SoundName, while the sound for a multiplier is built when it is asked for. The
 * constants are C strings, so comparing two of them with == compares addresses; turn one into a
 * std::string to compare the text.
 */
#pragma once

#include <string>

namespace tarnwick {

/// The names of the game's sounds, music clips and playlists.
namespace SoundEventNames {

// The text on the right is what gets requested, and it often differs from the constant:
// ButtonTapSuccess asks for "Click". A constant can be renamed along with its uses, but a changed
// text asks for another sound.
inline constexpr const char* ButtonTapSuccess = "Click";
inline constexpr const char* ButtonTapFail = "ClickFail";
inline constexpr const char* ScreenTransition = "MenuTransition";
inline constexpr const char* CoinsEarned = "GetCoins";
inline constexpr const char* CoinsSpent = "SpendCoins";
inline constexpr const char* CoinsSpentCounter = "CoinCounter";
inline constexpr const char* BillsEarned = "GetBills";
inline constexpr const char* BillsSpent = "SpendBills";
inline constexpr const char* EnergyEarned = "GetEnergy";
inline constexpr const char* EnergySpent = "SpendEnergy";
inline constexpr const char* EnergySpentOneShot = "SpendEnergyOneShot";
inline constexpr const char* XPEarned = "GetXP";
inline constexpr const char* ScoreCounter = "ScoreCounter";
inline constexpr const char* StarsCounter = "StarsCounter";
inline constexpr const char* OvertakeFriendScore = "";
inline constexpr const char* StarEarned = "GetStar";
inline constexpr const char* StarsSpent = "SpendStars";
inline constexpr const char* MedalEarned = "MedalEarned";
inline constexpr const char* NewDialogTriggered = "DialogTriggered";
inline constexpr const char* ClueFound = "ClueFound";
inline constexpr const char* ClueAnalysisFinished = "ClueAnalysisFinished";
inline constexpr const char* CorrectAccusation = "CorrectAccusation";
inline constexpr const char* IncorrectAccusation = "IncorrectAccusation";
inline constexpr const char* NewCaseUnlocked = "CaseUnlocked";
inline constexpr const char* ButtonPulse = "ButtonPulse";
inline constexpr const char* AchievementEarned = "AchievementGet";
inline constexpr const char* DialogTyping = "SpeechType";
inline constexpr const char* GameplayModeStart = "GameStart";
inline constexpr const char* InactivityHint = "InactivityHint";
inline constexpr const char* HintTriggered = "HintTriggered";
inline constexpr const char* CorrectObjectTapped = "CorrectTap_Generic";
inline constexpr const char* IncorrectObjectTapped = "IncorrectObject";
inline constexpr const char* PuzzlePieceConnected = "PuzzlePieceConnect";
inline constexpr const char* ReadyPromptStart = "Countdown_Ready";
inline constexpr const char* ReadyPromptGo = "Countdown_Go";
inline constexpr const char* TilesSwap = "ObjectNameSwitch";
inline constexpr const char* ClockTicking = "ClockTick";
inline constexpr const char* GameplayModeFinished = "GameEnd";
inline constexpr const char* MinigameAction = "MinigameAction";
inline constexpr const char* PlayButton = "PlayButton";
inline constexpr const char* HintBarFill = "HintBarFill";
inline constexpr const char* HintArrowBounce = "HintArrowBounce";
inline constexpr const char* DustingCleaning = "Tarnwick_SFX_Rub";
inline constexpr const char* NewCrimeScene = "NewCrimeScene";
inline constexpr const char* Guilty = "Guilty";
inline constexpr const char* Innocent = "Innocent";
inline constexpr const char* LevelUp = "LevelUp";
inline constexpr const char* MatchEvidence = "MatchEvidence";
inline constexpr const char* MismatchEvidence = "MismatchEvidence";
inline constexpr const char* AllStarsEarned = "AllStarsEarned";
inline constexpr const char* CaseSolved = "CaseSolved";
inline constexpr const char* NewReward = "NewReward";

// PlayDialogMusicCommand returns this clip too, so another text here also changes the music under
// dialogs.
inline constexpr const char* MainMenuTrack = "MainMenuTrack";
inline constexpr const char* AccuseSuspectTrack = "AccuseSuspectTrack";

// PlayResultMusicCommand hands this to ChangePlayListCommand, so it has to name a playlist and not
// a single clip.
inline constexpr const char* ResultScreenPlaylist = "ResultScreen";
inline constexpr const char* GameplayMusicPlaylist = "GameplayMusic";
inline constexpr const char* VelmiraPromoPlaylist = "VelmiraPromoPlaylist";

/// Empty below 2.
inline std::string GetMultiplierSoundEventName(int multiplier) {
    // The number is appended as it stands: 2 gives "CorrectTap_x2" and 12 gives "CorrectTap_x12",
    // while 1, 0 and negative values give an empty name. There is no upper limit, so a caller that
    // can reach high multipliers needs a sound for each of them.
    return multiplier < 2 ? "" : "CorrectTap_x" + std::to_string(multiplier);
}

}  // namespace SoundEventNames

}  // namespace tarnwick
