/*
 * Collects what is known about the player into string maps and sends them to the analytics
 * providers. The two update commands start from the language and add the profile, case, age and
 * social attributes through the helpers above them, while the two info commands send a "user_info"
 * event that carries an id. Models that may be absent are optional injections, tested before use.
 * Every command still sends when they are missing, only with fewer entries.
 */
#include "analytics/user_commands.h"

#include <fmt/format.h>

#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "case/model/case_model_interface.h"
#include "case/model/story_model_interfaces.h"
#include "engine/engine.h"
#include "engine/platform/system_locale.h"
#include "frame/logging/abstract_logger.h"
#include "profile/age_gate_model.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "ui_kit/audio/audio_settings.h"

namespace tarnwick {
namespace {

std::string Flag(bool value) {
    return value ? "True" : "False";
}

// A currency without an entry in the profile counts as 0. The lookup uses find because the profile
// is const and must not gain entries from being read.
int BalanceOf(const PlayerProfileProperties& profile, CurrencyType currency) {
    const auto entry = profile.Currencies.find(currency);
    return entry == profile.Currencies.end() ? 0 : entry->second;
}

// Takes a pointer that may be null and tests it before asking for the profile. Both update
// commands call this before they read Properties().
bool HasProfile(const PlayerModel* playerModel) {
    return playerModel && playerModel->GetPlayerProfile();
}

// The exact age leaves the device only from 13 up. Age 12 gives "False" and "under13", and age 13
// gives "True" and "13". The two tests are written differently but split whole numbers at the same
// point, so they have to be changed together.
void AddAge(SwrvePayload& attributes, const AgeGateModel& ageGate) {
    const int age = ageGate.PlayerAge();
    attributes["over13"] = Flag(age > 12);
    attributes["age"] = age >= 13 ? std::to_string(age) : "under13";
}

void AddConsumables(SwrvePayload& attributes, const PlayerProfileProperties& profile) {
    attributes["balance_xp_juice"] = std::to_string(BalanceOf(profile, CurrencyType::EnergyConsumableSmall));
    attributes["balance_xp_chips"] = std::to_string(BalanceOf(profile, CurrencyType::EnergyConsumableMedium));
    attributes["balance_xp_hamburger "] = std::to_string(BalanceOf(profile, CurrencyType::EnergyConsumableLarge));
}

// The id goes out only while the player is logged in; otherwise the attribute is sent as an empty
// string rather than left out.
void AddSocial(SwrvePayload& attributes, const PlayerModel& playerModel) {
    attributes["install_source"] = "";
    attributes["facebook_connected"] = Flag(playerModel.LoggedInToFacebook());
    attributes["facebook_id"] = playerModel.LoggedInToFacebook() ? playerModel.FacebookUserId : "";
}

// The language needs no player or case, so it is the one attribute present in every update.
SwrvePayload StartAttributes() {
    return {{"language_used", EnumName(Engine::Get<SystemLocale>().Language())}};
}

// Both switches must be off: with music off and effects on, the answer is false.
bool SoundOff(const IAudioSettingsService& audio) {
    return !audio.MusicEnabled() && !audio.SFXEnabled();
}

/// "Active" or "Completed" by the first clue that is either; "Completed" when none is.
template <class Models>
std::string ClueStatus(const Models& clues) {
    // The order of the list decides. For the states Available, Completed, Active the result is
    // "Completed", since the loop stops at the second clue.
    for (const auto& clue : clues) {
        if (clue->StateValue() == CaseComponentState::Active) {
            return "Active";
        }
        if (clue->StateValue() == CaseComponentState::Completed) {
            return "Completed";
        }
    }
    return "Completed";
}

}  // namespace

// Reads the case, chapter and stars from the saved profile, so it needs no open case.
void AnalyticsUserUpdateCommand::Execute() {
    SwrvePayload attributes = StartAttributes();
    // All three models are needed for anything beyond the language. If one is missing, the whole
    // block is skipped.
    if (_ageGateModel.Get() && HasProfile(_playerModel.Get()) && _audioSettingsService.Get()) {
        const PlayerProfileProperties& profile = _playerModel->Properties();
        attributes["sound_off"] = Flag(SoundOff(*_audioSettingsService));
        attributes["case_active"] = fmt::format("case{}", profile.LastAccessedCaseNumber);
        attributes["chapter"] = fmt::format("chapter{}", profile.LastUnlockedChapterNumber);
        attributes["balance_xp"] = std::to_string(BalanceOf(profile, CurrencyType::Xp));
        attributes["balance_soft"] = std::to_string(BalanceOf(profile, CurrencyType::Soft));
        attributes["balance_hard"] = std::to_string(BalanceOf(profile, CurrencyType::Hard));
        attributes["level"] = std::to_string(profile.CurrentLevel);
        // The case number is part of the key, so each case keeps its own attribute: for case 4 the
        // key is "balance_stars_collected_4".
        attributes[fmt::format("balance_stars_collected_{}", profile.LastAccessedCaseNumber)] =
            std::to_string(BalanceOf(profile, CurrencyType::Stars));
        attributes["balance_stars_available"] =
            std::to_string(profile.LastActiveCaseStarsAvailable - profile.LastPlayedSceneStarsAttained);
        AddAge(attributes, *_ageGateModel);
        AddConsumables(attributes, profile);
        attributes["gifts_to_be_collected"] = "0";
        AddSocial(attributes, *_playerModel);
    }
    // The attributes hold the social-network id: the log names only the event.
    _logger->LogInfo(" Analytics Swrve user_properties");
    _swrve->UserUpdate(attributes);
}

// Takes the case number, chapter and stars from the open case model, and only the balances and the
// level from the profile.
void AnalyticsUserUpdateStartSessionCommand::Execute() {
    SwrvePayload attributes = StartAttributes();
    if (_caseModel.Get() && HasProfile(_playerModel.Get()) && _audioSettingsService.Get()) {
        const PlayerProfileProperties& profile = _playerModel->Properties();
        const ICaseModel& caseModel = *_caseModel;
        const auto chapter = caseModel.CurrentChapter();
        attributes["sound_off"] = Flag(SoundOff(*_audioSettingsService));
        attributes["case_active"] = fmt::format("case{}", caseModel.VO().CaseNumber);
        // 0 stands for a case without a current chapter, where the pointer is null.
        attributes["chapter"] = std::to_string(chapter ? chapter->VO().ChapterNumber : 0);
        attributes["balance_xp"] = std::to_string(BalanceOf(profile, CurrencyType::Xp));
        attributes["balance_soft"] = std::to_string(BalanceOf(profile, CurrencyType::Soft));
        attributes["balance_hard"] = std::to_string(BalanceOf(profile, CurrencyType::Hard));
        attributes[fmt::format("balance_stars_collected_{}", caseModel.VO().CaseNumber)] =
            std::to_string(caseModel.StarsAttained.GetValue());
        attributes["balance_stars_available"] = std::to_string(caseModel.VO().MaxStars);
        attributes["level"] = std::to_string(profile.CurrentLevel);
        // Here a missing age model costs only the two age attributes, whereas
        // AnalyticsUserUpdateCommand then drops the whole block.
        if (_ageGateModel.Get()) {
            AddAge(attributes, *_ageGateModel);
        }
        AddConsumables(attributes, profile);
        attributes["ForensicKit_status"] = ClueStatus(caseModel.GetForensicsClueModels());
        attributes["Laboratory_status"] = ClueStatus(caseModel.GetLaboratoryClueModels());
        const auto suspects = caseModel.GetSuspectModels();
        // Only the first suspect is looked at. The test for an empty list has to come first,
        // because front() on an empty list is undefined. "Null" is plain text for any state but
        // Active.
        attributes["Suspect_status"] =
            suspects.empty() ? "" : (suspects.front()->StateValue() == CaseComponentState::Active ? "TALK" : "Null");
        const auto scenes = caseModel.GetCrimeSceneModels();
        // Counts only scenes whose state is exactly Available. A scene that has moved on to
        // another state is no longer in the number.
        attributes["Unlocked_scenes"] = std::to_string(std::ranges::count_if(
            scenes, [](const auto& scene) { return scene->StateValue() == CaseComponentState::Available; }));
        attributes["Gifts_tobecollected"] = "0";
        AddSocial(attributes, *_playerModel);
    }
    _logger->LogInfo(" Analytics Swrve user_properties start session ");
    _swrve->UserUpdate(attributes);
}

void AnalyticsUserInfoKVXCommand::Execute() {
    KVXPayload payload;
    if (_swrveInfoModel.Get() && _playerModel.Get()) {
        // The social-network id wins over the analytics id, and "user_id_domain" tells the
        // receiver which of the two was sent. With neither id the event goes out with an empty
        // payload. Both models must be present, even when the player model alone would supply the
        // id.
        if (!_playerModel->FacebookUserId.empty()) {
            payload["facebook_id"] = _playerModel->FacebookUserId;
            payload["user_id_domain"] = "fb";
        } else if (_swrveInfoModel->SwrveID && !_swrveInfoModel->SwrveID->empty()) {
            payload["user_id"] = *_swrveInfoModel->SwrveID;
            payload["user_id_domain"] = "SWRVE";
        }
    }
    _kvx->LogAnalyticsEventWithContext("user_info", payload);
}

void AnalyticsUserInfoFacebookCommand::Execute() {
    KVXPayload payload;
    if (_playerModel.Get()) {
        // An empty id is left out of the payload, but the domain is set whenever there is a player
        // model.
        if (!_playerModel->FacebookUserId.empty()) {
            payload["facebook_id"] = _playerModel->FacebookUserId;
        }
        payload["user_id_domain"] = "fb";
    }
    _kvx->LogAnalyticsEventWithContext("user_info", payload);
}

}  // namespace tarnwick
