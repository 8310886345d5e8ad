/*
 * Checks where a text comes from and in which locale: tables loaded, stacked and unloaded by name,
 * the locale worked out from the system's, and placeholders filled in. Most tests use the
 * fixture's own manager, which starts without tables. The static Localization is a separate store
 * that plain labels read, and it needs its own loading.
 */
#include "di/injector.h"
#include "engine/engine_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/asset.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "frame/lifecycle/application_signals.h"
#include "localization/extended_localization_manager.h"
#include "localization/localized_texts.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using LocalizationDataUtils::FromKeyValueByLocaleDictionary;

std::shared_ptr<TextAsset> Table(const std::string& name, const LocalizationDataUtils::TextsByKey& texts) {
    // The first five characters of the name are the locale, so en-us_common gives en-us. A name
    // must begin with a locale of that length.
    auto asset = std::make_shared<TextAsset>(FromKeyValueByLocaleDictionary({{name.substr(0, 5), texts}}).GetBytes());
    asset->SetName(name);
    return asset;
}

class LocalizationManagerTest : public EngineTest {
protected:
    ExtendedLocalizationManager manager;
};

TEST_F(LocalizationManagerTest, TheFirstLoadedTableOfTheLocaleAnswers) {
    EXPECT_FALSE(manager.GetKeys("en-us"));
    EXPECT_EQ(manager.Load(Table("en-us_common", {{"A", "common"}}), ""), "common");
    manager.Load(Table("en-us_common", {{"A", "again"}}), "");
    manager.Load(Table("en-us_c04", {{"A", "case"}, {"B", "clue"}}), "");
    manager.Load(Table("de-de_c04", {{"B", "Spur"}}), "de-DE");
    // Both tables know A, and the one loaded first answers.
    EXPECT_EQ(manager.GetString("A"), "common");
    EXPECT_EQ(manager.GetString("B"), "clue");
    EXPECT_EQ(manager.GetString("de_DE", "B"), "Spur");
    // The keys of the tables follow one another in loading order, repeats included. A third A
    // would show that the second table called common had been added; its name was taken, so it was
    // not.
    EXPECT_THAT(*manager.GetKeys("en-us"), testing::ElementsAre("A", "A", "B"));

    EXPECT_TRUE(manager.UnLoad("en-us", "common"));
    // Already unloaded by the line above, so there is nothing left to remove.
    EXPECT_FALSE(manager.UnLoad("common"));
    EXPECT_EQ(manager.GetString("A"), "case");
    EXPECT_TRUE(manager.UnLoad("c04"));
    // A key that no table knows comes back as it is.
    EXPECT_EQ(manager.GetString("A"), "A");
}

TEST_F(LocalizationManagerTest, TheLocaleFollowsLanguageAndCountry) {
    // An encoding or modifier after the country is ignored. A language without texts falls back on
    // English, and the country picks which: pl_PL gives en-gb, pl_CA gives en-us.
    const std::map<std::string, std::string> locales{
        {"en_GB.UTF-8", "en-gb"}, {"en", "en-us"},    {"pt_PT@euro", "en-gb"}, {"pt_BR", "pt-br"}, {"pl_PL", "en-gb"},
        {"pl_CA", "en-us"},       {"fr_BE", "fr-fr"}, {"fr_CH", "fr-ca"},      {"es_MX", "es-ar"}, {"de_CH", "de-de"},
        {"zh_CN", "zh-cn"},       {"zh_TW", "zh-tw"}, {"zh_HK", "zh-hk"}};
    for (const auto& [system, expected] : locales) {
        Engine::Get<SystemLocale>() = SystemLocale(system);
        // A fresh manager for each entry, because one that has settled on a locale keeps it.
        EXPECT_EQ(ExtendedLocalizationManager().GetLocale(), expected) << system;
    }
    // Asked by language alone, with no country to go by.
    EXPECT_EQ(LocalizationManager().GetLocale(SystemLanguage::Portuguese), "en-us");
}

TEST_F(LocalizationManagerTest, SeesANewCountryOnResumeThoughTheSignalWasBoundLater) {
    EXPECT_EQ(manager.GetLocale(), "en-us");
    Injector::CrossContext().ShareSingletons<ApplicationPauseSignal>();
    Engine::Get<SystemLocale>() = SystemLocale("en_IE");
    // The changed system locale goes unnoticed until the game resumes, which is a pause signal of
    // false.
    EXPECT_EQ(manager.GetLocale(), "en-us");
    Injector::CrossContext().Get<ApplicationPauseSignal>()->Dispatch(false);
    EXPECT_EQ(manager.GetLocale(), "en-gb");
}

TEST_F(LocalizationManagerTest, FillsInEvidencesInOrder) {
    manager.Load(Table("en-us_case",
                       {{"LINE", "[PIP] found [Evidence_0] and [Evidence_1]."}, {"PIP", "Pip"}, {"OAR", "an oar"}}),
                 "");
    EXPECT_EQ(manager.GetStringWithBalise("LINE", {"OAR", "PIP"}), "Pip found an oar and Pip.");
    // Without a second evidence the placeholder loses its brackets and keeps its name.
    EXPECT_EQ(manager.GetStringWithBalise("LINE", {"OAR"}), "Pip found an oar and Evidence_1.");
}

TEST_F(LocalizationManagerTest, EachCurrencyKeepsItsOwnFormat) {
    EXPECT_THAT(manager.FormatCurrency(2, "eur"), testing::HasSubstr("€"));
    EXPECT_THAT(manager.FormatCurrency(2, "GBP"), testing::HasSubstr("£"));
}

TEST_F(LocalizationManagerTest, APlainLabelReadsTheTableOfTheWholeRun) {
    const auto path = dataFolder.Path() / "labels.quillloc";
    FromKeyValueByLocaleDictionary({{"en-us", {{"FOUND", "{0} clues"}}}}).SaveToFile(path);
    Localization::Load(path);
    Localization::SetLocale("en-US");
    // The types have to be registered before the template that names them is instantiated.
    RegisterEngineTypes(Engine::Get<TypeRegistry>());
    RegisterLocalizationTypes(Engine::Get<TypeRegistry>());

    const auto label =
        Instantiate(Template::Parse(R"({"Text": {}, "LocalizedText": {"LocalizationKey": "FOUND", "AllCaps": true}})"));
    Step();
    // Capitals are applied after the argument is filled in, so the lower-case "no" is raised as
    // well.
    label->GetComponent<LocalizedText>()->FormatText("no");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "NO CLUES");
}

TEST_F(LocalizationManagerTest, LoadsOnAWorkerAndEndsAfterAFailure) {
    const auto path = dataFolder.Path() / "en-us_extra.quillloc";
    const auto run = [&](Routine routine) {
        const RoutineHandle loading = StartRoutine(std::move(routine));
        EXPECT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
    };
    // No file has been written yet. The routine must still come to an end and report the problem,
    // and the same path must load once the file exists.
    run(manager.LoadAsync(path, "en-us", ""));
    ExpectProblem("en-us_extra");

    FromKeyValueByLocaleDictionary({{"en-us", {{"A", "text"}}}}).SaveToFile(path);
    run(manager.LoadAsync(path, "en-us", ""));
    run(Localization::LoadAsync(path, "en-us"));
    EXPECT_EQ(manager.GetString("A"), "text");
    EXPECT_EQ(Localization::GetString("A"), "text");
    EXPECT_TRUE(manager.UnLoadWithFilePath(path));
}

}  // namespace
}  // namespace tarnwick
