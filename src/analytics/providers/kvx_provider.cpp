/*
 * Shapes the publisher's events and passes them through one Send to the outlet, each as an
 * operation, an event name and a payload. Some payloads are built field by field and leave out
 * nulls; others are written as a whole or come from the caller, and keep them. The player id is
 * read from the shared Swrve model at the time of each event, so it can be missing early on and
 * present later. The static context helpers build the texts that say where in the story something
 * happened, and commands use them before calling the log methods. A scene container is found or
 * created at construction and destroyed at the end.
 */
#include "analytics/providers/kvx_provider.h"

#include <fmt/format.h>

#include "analytics/providers/kit_containers.h"
#include "analytics/providers/swrve_provider.h"
#include "case/model/case_model_interface.h"
#include "case/model/story_model_interfaces.h"
#include "di/context_view.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "profile/player_profile.h"

namespace tarnwick {

void KVXAnalyticsServiceProvider::PostConstruct() {
    // The search includes inactive objects, so a container that is already in the scene is reused
    // rather than doubled.
    _container = FindComponent<KVXContainerView>(Inactive::Include);
    if (!_container) {
        _container = SceneObject::Create("KVXContainerView")->AddComponent<KVXContainerView>();
    }
    // Without a context view the container stays where it is in the scene.
    if (_contextView.Get()) {
        _container->Node().SetParent(_contextView->Object());
    }
}

// The container is destroyed even if PostConstruct found it rather than created it.
void KVXAnalyticsServiceProvider::Deconstruct() {
    if (_container) {
        _container->Node().Destroy();
    }
}

// Gives null until the id is known, which the callers either drop or send as it is.
Json KVXAnalyticsServiceProvider::PlayerId() const {
    return _swrveInfoModel->SwrveID ? Json(*_swrveInfoModel->SwrveID) : Json(nullptr);
}

void KVXAnalyticsServiceProvider::Send(std::string operation, std::string eventName, KVXPayload payload) const {
    _outlet.Send(std::move(operation), std::move(eventName), std::move(payload));
}

// Only null is left out; 0, false and empty text are real values and stay. A null also leaves a
// value already stored under the key untouched.
void KVXAnalyticsServiceProvider::AddToPayload(KVXPayload& payload, const std::string& key, Json value) {
    if (!value.IsNull()) {
        payload[key] = std::move(value);
    }
}

// No texts give an empty list, which is not null, so AddToPayload would keep it.
Json KVXAnalyticsServiceProvider::ListOf(const std::vector<std::string>& texts) {
    Json::Array items(texts.begin(), texts.end());
    return items;
}

void KVXAnalyticsServiceProvider::LogAnalyticsEventWithContext(const std::string& eventName,
                                                               const KVXPayload& payload) {
    Send("LogAnalyticsEventWithContext", eventName, payload);
}

// The payload is written directly, so player_id is present even when it is null.
void KVXAnalyticsServiceProvider::LogTestImpression(int control, const std::string& test, int variant,
                                                    const std::string& message) {
    Send("LogTestImpression", "test_impression",
         {{"control", control}, {"test", test}, {"player_id", PlayerId()}, {"variant", variant}, {"message", message}});
}

void KVXAnalyticsServiceProvider::LogCurrencyAction(const KVXPayload& payload) {
    Send("LogCurrencyAction", "in_app_currency_action", payload);
}

// The player id is the caller's here and is not filled in from PlayerId(), so passing null leaves
// the field out.
KVXPayload KVXAnalyticsServiceProvider::BuildMoneyActionPayload(Json playerId, Json currency, Json locale,
                                                                Json amountPaid, Json item, Json type, Json subtype,
                                                                Json context, Json level) const {
    KVXPayload payload;
    AddToPayload(payload, "player_id", std::move(playerId));
    AddToPayload(payload, "currency", std::move(currency));
    AddToPayload(payload, "locale", std::move(locale));
    AddToPayload(payload, "amount_paid", std::move(amountPaid));
    AddToPayload(payload, "item", std::move(item));
    AddToPayload(payload, "type", std::move(type));
    AddToPayload(payload, "subtype", std::move(subtype));
    AddToPayload(payload, "context", std::move(context));
    AddToPayload(payload, "level", std::move(level));
    return payload;
}

void KVXAnalyticsServiceProvider::LogMoneyAction(Json playerId, Json currency, Json locale, Json amountPaid, Json item,
                                                 Json type, Json subtype, Json context, Json level) {
    Send("LogMoneyAction", "money_action",
         BuildMoneyActionPayload(std::move(playerId), std::move(currency), std::move(locale), std::move(amountPaid),
                                 std::move(item), std::move(type), std::move(subtype), std::move(context),
                                 std::move(level)));
}

// The short form has no message or level. It shares the event name "game_action" with
// LogGameAction, and only the operation tells the two apart.
KVXPayload KVXAnalyticsServiceProvider::BuildShortGameActionPayload(Json context, Json action, Json type) const {
    KVXPayload payload;
    AddToPayload(payload, "context", std::move(context));
    AddToPayload(payload, "action", std::move(action));
    AddToPayload(payload, "type", std::move(type));
    AddToPayload(payload, "player_id", PlayerId());
    return payload;
}

void KVXAnalyticsServiceProvider::LogShortGameAction(Json context, Json action, Json type) {
    Send("LogShortGameAction", "game_action",
         BuildShortGameActionPayload(std::move(context), std::move(action), std::move(type)));
}

// Sends the caller's payload untouched: no player_id is added and no null removed, unlike in the
// overload that takes separate fields.
void KVXAnalyticsServiceProvider::LogGameAction(const KVXPayload& payload) {
    Send("LogGameAction", "game_action", payload);
}

// The balances go out under the publisher's names: 12 stars, 500 coins, 7 bucks and level 4 become
// silver 12, gold 500, gems 7 and score 4.
void KVXAnalyticsServiceProvider::LogPlayerInfo(int starsBalance, int softBalance, int hardBalance, int level) {
    Send("LogPlayerInfo", "player_info",
         {{"player_id", PlayerId()},
          {"soft_currency", Json::Object{{"silver", starsBalance}, {"gold", softBalance}}},
          {"hard_currency", Json::Object{{"gems", hardBalance}}},
          {"score", level}});
}

void KVXAnalyticsServiceProvider::LogStepTiming(Json context, Json level, Json time, Json result) {
    Send("LogStepTiming", "step_timing",
         {{"context", std::move(context)},
          {"location", "level_" + level.ToString()},
          {"elapsed_time", std::move(time)},
          {"result", std::move(result)},
          {"player_id", PlayerId()}});
}

// The player id comes from PlayerId(), so the field is left out while the id is unknown.
KVXPayload KVXAnalyticsServiceProvider::BuildGameActionPayload(Json context, Json action, Json type, Json message,
                                                               Json level) const {
    KVXPayload payload;
    AddToPayload(payload, "context", std::move(context));
    AddToPayload(payload, "action", std::move(action));
    AddToPayload(payload, "type", std::move(type));
    AddToPayload(payload, "message", std::move(message));
    AddToPayload(payload, "level", std::move(level));
    AddToPayload(payload, "player_id", PlayerId());
    return payload;
}

void KVXAnalyticsServiceProvider::LogGameAction(Json context, Json action, Json type, Json message, Json level,
                                                Json /*playerId*/) {
    Send("LogGameAction", "game_action",
         BuildGameActionPayload(std::move(context), std::move(action), std::move(type), std::move(message),
                                std::move(level)));
}

// The chapter may be null, which is answered before anything is read from it. An additional
// investigation is told apart by its progress instead of its number.
std::string KVXAnalyticsServiceProvider::GetChapterString(const IChapterModel* chapter) {
    if (!chapter) {
        return "";
    }
    if (chapter->VO().IsAdditionalInvestigation) {
        // Either sign is enough: the completed state, or a progression of exactly 1. At 0.99
        // without that state it is still "additional_investigation".
        const bool finished =
            chapter->StateValue() == CaseComponentState::Completed || chapter->ChapterProgression.GetValue() == 1.0F;
        return finished ? "freeplay" : "additional_investigation";
    }
    return fmt::format("chapter{}", chapter->VO().ChapterNumber);
}

std::string KVXAnalyticsServiceProvider::GetChapterContext(int caseNumber, const std::string& chapterId) {
    // The case number is padded to at least three digits: 7 gives "case007_chapter2", and 1234 is
    // written in full.
    return fmt::format("case{:03}_{}", caseNumber, chapterId);
}

std::string KVXAnalyticsServiceProvider::GetSceneContext(int caseNumber, const std::string& chapterId, int sceneNumber,
                                                         int stars) {
    // Five is the last star with a number. For case 3, chapter1, scene 2, a value of 3 ends in
    // "scene2_star3" and a value of 6 in "scene2_star_freeplay".
    const std::string star = stars <= 5 ? std::to_string(stars) : "_freeplay";
    return fmt::format("case{:03}_{}_scene{}_star{}", caseNumber, chapterId, sceneNumber, star);
}

std::string KVXAnalyticsServiceProvider::GetSceneContext(const ICaseModel& caseModel,
                                                         const ICrimeSceneModel& crimeScene, int stars) {
    // ShowOrderIndex counts from zero and the reported scene from one, so index 0 becomes
    // "scene1".
    return GetSceneContext(caseModel.VO().CaseNumber, GetChapterString(caseModel.CurrentChapter().get()),
                           crimeScene.VO().ShowOrderIndex + 1, stars);
}

std::string KVXAnalyticsServiceProvider::GetSceneContext(const ICaseModel& caseModel,
                                                         const ICrimeSceneModel& crimeScene) {
    // Names the star being played for, not the last one won: none attained gives star 1, and five
    // attained gives 6, which is reported as freeplay.
    return GetSceneContext(caseModel, crimeScene, crimeScene.StarsAttained + 1);
}

std::string KVXAnalyticsServiceProvider::GetSceneContext(const ICaseModel& caseModel) {
    // A case may have no scene selected, so the pointer is tested before it is used.
    const auto& crimeScene = caseModel.CurrentlySelectedCrimeScene;
    return crimeScene ? GetSceneContext(caseModel, *crimeScene) : "";
}

// Describes the chapter passed in, which need not be the case's current one, and adds no scene or
// star.
std::string KVXAnalyticsServiceProvider::GetSceneContext(const ICaseModel& caseModel, const IChapterModel* chapter) {
    return GetChapterContext(caseModel.VO().CaseNumber, GetChapterString(chapter));
}

// Works from the profile alone. The chapter id and scene number go in as stored, and only the
// stars move on by one: 2 attained gives "star3".
std::string KVXAnalyticsServiceProvider::GetLastPlayedSceneContext(const PlayerProfileValues& profile) {
    return GetSceneContext(profile.LastAccessedCaseNumber, profile.LastAccessedCaseNumberChapterId,
                           profile.LastPlayedSceneNumber, profile.LastPlayedSceneStarsAttained + 1);
}

}  // namespace tarnwick
