/*
 * Exercises the game configuration tools against a throwaway checkout: a validator, a writer that
 * produces a JSON document and a C++ value object header, a reader that lists, loads and deletes,
 * and the saved settings. The usual path is to build a configuration in memory, write it, then
 * read it back or delete it. Refusals are checked from two sides: the reported problem must name
 * the cause, and a snapshot of the folder must stay equal. Some tests also read the real source
 * tree through TARNWICK_SOURCE_DIR, but write nothing there.
 */
#include <fstream>
#include <map>

#include "config/game/model/tide_table_vo.h"
#include "engine/platform/files.h"
#include "engine/reflect/fields.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "game_config_tools.h"
#include "support/engine_test.h"

namespace tarnwick::tools {
namespace {

namespace fs = std::filesystem;

GameConfigOverride Override(std::string primary, std::string secondary, std::string value) {
    return {std::move(primary), std::move(secondary), std::move(value)};
}

// The single property is called "Speed" in every configuration built here, which the expected
// problem texts and the header text below rely on.
GameConfig Config(std::string id, GameConfigPropertyType type, std::string value,
                  std::vector<GameConfigOverride> overrides = {}) {
    GameConfig config;
    config.Id = std::move(id);
    config.ConfigProperties.push_back({"Speed", type, std::move(value), std::move(overrides)});
    return config;
}

// Gives each test its own empty checkout. The output folder for documents exists from the start,
// while the one for value objects appears only once the writer has run.
class ConfigToolTest : public EngineTest {
protected:
    ConfigToolTest() : project(folder.Path() / "checkout"), paths(project) {
        fs::create_directories(paths.GameConfigOutputFolder);
    }

    /// Every file under the checkout, so that a test can see that nothing else was touched.
    std::vector<fs::path> Files() const {
        // Folders are listed as well as files, so a folder that is created or removed also changes
        // the result.
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(project)) {
            files.push_back(fs::relative(entry.path(), project));
        }
        // Directory iteration has no defined order, so two snapshots could not be compared without
        // sorting.
        std::ranges::sort(files);
        return files;
    }

    // The order of these three members matters: project is built from folder, and paths from
    // project, and C++ initialises members in the order of their declaration.
    TemporaryFolder folder;
    fs::path project;
    GameConfigPaths paths;
};

// Covers values that do not fit their type and overrides with and without tags. An override needs
// a tag unless it is entirely empty, and an empty value is accepted for a text but not for a
// number.
TEST_F(ConfigToolTest, JudgesConfigurationsByTheAuthoringRules) {
    using enum GameConfigPropertyType;
    struct Row {
        const char* what;
        GameConfig config;
        bool valid;
        // Matched as a substring. The empty text is found in any string, so for the valid rows
        // only the result of Validate counts.
        const char* problem;
    };
    const std::vector<Row> rows{
        {"an underscore in the id", Config("Hidden_Object", String, "fast"), false, "Hidden_Object"},
        {"no properties", GameConfig{"Quiet", {}}, true, ""},
        {"a value that is no number", Config("Boat", Int, "ten"), false, "\"Speed\" has the value \"ten\""},
        {"a real", Config("Boat", Float, "2.5"), true, ""},
        {"a flag", Config("Boat", Bool, "maybe"), false, "no Bool"},
        {"an untagged override", Config("Boat", Int, "1", {Override("", "", "5")}), false, "neither a mode"},
        {"an empty override of a text", Config("Boat", String, "a", {Override("", "", "")}), true, ""},
        {"an empty override of a number", Config("Boat", Int, "1", {Override("", "", "")}), false, "value \"\""},
        {"a tagged override", Config("Boat", Int, "1", {Override("HiddenObjectClassic", "", "7")}), true, ""},
        {"the placeholders of a new override",
         Config("Boat", String, "a", {Override("VariantTag", "CaseTag", "OverrideValue")}), true, ""},
    };
    // Copied out of the constant table, because the validator takes a pointer to a mutable
    // configuration and may blank placeholders in it.
    for (Row row : rows) {
        GameConfigValidator validator(&row.config);
        EXPECT_EQ(validator.Validate(), row.valid) << row.what;
        EXPECT_THAT(validator.Problem(), testing::HasSubstr(row.problem)) << row.what;
    }

    // The placeholders are blanked in the caller's object even when validation fails. Here
    // "VariantTag" and "OverrideValue" become "", and an empty value is no Int, so the same
    // override that passes for a String is refused.
    GameConfig fresh = Config("Boat", Int, "1", {Override("VariantTag", "CaseTag", "OverrideValue")});
    EXPECT_FALSE(GameConfigValidator(&fresh).Validate());
    EXPECT_EQ(fresh.ConfigProperties[0].Overrides[0].PrimaryTag, "");
    EXPECT_EQ(fresh.ConfigProperties[0].Overrides[0].Value, "");
    // A null configuration is reported as invalid and not dereferenced.
    EXPECT_FALSE(GameConfigValidator(nullptr).Validate());
}

// Runs the validator over the configurations in the source tree, so a shipped document that breaks
// a rule fails here with its name and problem.
TEST_F(ConfigToolTest, EveryShippedConfigurationKeepsTheRules) {
    const GameConfigReader reader{GameConfigPaths(TARNWICK_SOURCE_DIR)};
    const auto names = reader.FindGameConfigNames();
    // A superset check lets new configurations be added without touching this list, while the
    // removal of one of these names is noticed.
    EXPECT_THAT(names, testing::IsSupersetOf({"Animations", "Common", "HiddenObjectGame", "Leveling", "LoadingTips",
                                              "LumiraConcert", "Minigames", "RateThisApp", "StarterPack", "Text"}));
    EXPECT_THAT(names, testing::Not(testing::Contains("LaboratoryAnalysisCostData")));
    for (const std::string& name : names) {
        const auto config = reader.Load(name);
        // A name that was listed but gives no configuration ends the test here, before the pointer
        // is used.
        ASSERT_TRUE(config) << name;
        GameConfigValidator validator(config.get());
        EXPECT_TRUE(validator.Validate()) << name << ": " << validator.Problem();
    }
}

// A round trip through the writer and the reader, followed by a look at the generated header.
TEST_F(ConfigToolTest, AWrittenConfigurationIsListedAndReadBackWithoutItsPlaceholders) {
    GameConfig config = Config("Ferry", GameConfigPropertyType::Int, "12",
                               {Override("VariantTag", "Case2", "13"), Override("", "Case3", "14")});
    // Validation has to come before the comparison below: it blanks "VariantTag" in config itself,
    // so the loaded copy is compared with the cleaned configuration. The second override shows
    // that a secondary tag alone is enough.
    ASSERT_TRUE(GameConfigValidator(&config).Validate());
    GameConfigWriter(paths).Write(config);

    const GameConfigReader reader(paths);
    EXPECT_THAT(reader.FindGameConfigNames(), testing::ElementsAre("Ferry"));
    const auto loaded = reader.Load("Ferry");
    ASSERT_TRUE(loaded);
    // Comparing the encoded texts covers whatever the adapter writes out, overrides included, in
    // one step.
    EXPECT_EQ(TarnwickJsonAdapter().JsonEncode(*loaded), TarnwickJsonAdapter().JsonEncode(config));
    EXPECT_EQ(loaded->ConfigProperties[0].Overrides[0].PrimaryTag, "");
    // An unknown name gives an empty result. A file that exists but cannot be read throws instead,
    // as a later test shows.
    EXPECT_FALSE(reader.Load("Nowhere"));

    // The id Ferry becomes ferry_vo.h for the file and FerryVO for the struct.
    const auto header = Files::Read(paths.ClassOutputFolder / "ferry_vo.h");
    ASSERT_TRUE(header);
    // The member starts at 0 and not at the configured 12: the header carries the property's type,
    // and the value stays in the document.
    EXPECT_THAT(*header, testing::HasSubstr("struct FerryVO {\n    std::string Id;\n    int Speed = 0;\n"));
    EXPECT_THAT(*header, testing::HasSubstr("        fields.Add(\"Speed\", Speed);\n"));
}

// Names that are empty, point to another folder or contain a separator must be turned down before
// anything is removed.
TEST_F(ConfigToolTest, DeleteTakesOnlyAPlainNameAndRemovesWhatTheWriterMade) {
    GameConfigWriter(paths).Write(Config("Ferry", GameConfigPropertyType::Int, "12"));
    // Stands for an unrelated file in the checkout, which must survive both the refused deletions
    // and the successful one.
    Files::Write(project / "keep.json", "{}");
    const GameConfigReader reader(paths);
    const auto before = Files();
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of the literal, so "Fer\0ry" arrives with all six characters.
    // As a plain C string it would end at the null character and be tested as "Fer".
    for (const std::string_view name :
         {""sv, "."sv, ".."sv, "../Ferry"sv, "../../keep"sv, "model/ferry"sv, "/tmp"sv, "Fer\0ry"sv}) {
        EXPECT_FALSE(reader.Delete(name)) << name;
    }
    EXPECT_EQ(Files(), before);

    // One call removes both the document and the value object.
    EXPECT_TRUE(reader.Delete("Ferry"));
    EXPECT_FALSE(fs::exists(paths.GameConfigOutputFolder / "Ferry.json"));
    EXPECT_FALSE(fs::exists(paths.ClassOutputFolder)) << "the last value object takes its folder along";
    EXPECT_TRUE(fs::exists(project / "keep.json"));
    // Deleting a second time finds nothing and returns false without throwing.
    EXPECT_FALSE(reader.Delete("Ferry"));
}

// Deletion is all or nothing: DeletionProblem gives the reason for a refusal, and Delete must
// agree with it and leave both the document and the value object in place.
TEST_F(ConfigToolTest, DeleteChecksFirstAndLeavesAllButTheConfigurationsThatTheWriterMade) {
    GameConfigWriter(paths).Write(Config("Ferry", GameConfigPropertyType::Int, "12"));
    // Static data and the configurations whose value objects are written by hand lie beside the written ones.
    const GameConfigPaths shipped(TARNWICK_SOURCE_DIR);
    for (const char* name : {"static_data+base.json", "DustingData+base.json", "Common.json"}) {
        fs::copy_file(shipped.GameConfigOutputFolder / name, paths.GameConfigOutputFolder / name);
    }
    // Cut off in the middle of the object, so it is not valid JSON. It has a value object file
    // beside it, which leaves the unreadable document as the reason for the refusal.
    Files::Write(paths.GameConfigOutputFolder / "Torn.json", R"({"Id": "Torn", )");
    Files::Write(paths.ClassOutputFolder / "torn_vo.h", "");
    const GameConfigReader reader(paths);
    const auto before = Files();
    const struct {
        const char* name;
        const char* problem;
    } refusals[] = {
        {"static_data+base", "static_data+base.json is no configuration"},
        {"DustingData+base", "DustingData+base.json is no configuration"},
        {"Common", "no value object"},
        {"Torn", "Torn.json cannot be read"},
        {"Nowhere", "there is no document"},
        {"../Ferry", "is no configuration name"},
    };
    // The wording is checked as well as the refusal, so a name turned down for the wrong reason
    // still fails.
    for (const auto& [name, problem] : refusals) {
        EXPECT_THAT(reader.DeletionProblem(name), testing::HasSubstr(problem)) << name;
        EXPECT_FALSE(reader.Delete(name)) << name;
    }
    EXPECT_EQ(Files(), before);

    // An empty problem text is the sign that deletion is allowed.
    EXPECT_EQ(reader.DeletionProblem("Ferry"), "");
    EXPECT_TRUE(reader.Delete("Ferry"));
    EXPECT_FALSE(fs::exists(paths.ClassOutputFolder / "ferry_vo.h"));
    // The folder of value objects stays this time, because torn_vo.h still lies in it.
    EXPECT_TRUE(fs::exists(paths.ClassOutputFolder / "torn_vo.h"));
}

// Writing must not replace files that came from elsewhere, whether they are documents, including
// those in subfolders, or headers.
TEST_F(ConfigToolTest, WriteRefusesAnIdWhoseFilesTheToolDidNotWriteAndChangesNothing) {
    // This comes first for a reason: the fixture creates only the folder for documents, and
    // copy_file creates no folders, so the target of the header copied below exists only because
    // this write made it.
    GameConfigWriter(paths).Write(Config("Ferry", GameConfigPropertyType::Int, "12"));
    // The shipped configuration whose value object is written by hand, as it lies in a checkout.
    const GameConfigPaths shipped(TARNWICK_SOURCE_DIR);
    fs::copy_file(shipped.GameConfigOutputFolder / "Common.json", paths.GameConfigOutputFolder / "Common.json");
    fs::copy_file(shipped.ScriptsGameConfigFolder / "common_configs.h",
                  paths.ScriptsGameConfigFolder / "common_configs.h");
    // A value object by hand where the writer puts its own, and a document in a folder below the writer's.
    Files::Write(paths.ClassOutputFolder / "harbour_vo.h", "struct HarbourVO {};\n");
    Files::Write(paths.GameConfigOutputFolder / "Harbour.json", R"({"Id": "Harbour", "ConfigProperties": []})");
    fs::create_directories(paths.GameConfigOutputFolder / "piers");
    Files::Write(paths.GameConfigOutputFolder / "piers" / "Quay.json", R"({"Id": "Quay", "ConfigProperties": []})");
    Files::Write(paths.GameConfigOutputFolder / "piers" / "Ferry.json", R"({"Id": "Ferry", "ConfigProperties": []})");
    // Maps each path to its text, with "" for folders. Unlike a list of names, this also notices a
    // file that was overwritten in place.
    const auto contents = [&] {
        std::map<fs::path, std::string> files;
        for (const fs::path& file : Files()) {
            files[file] = fs::is_regular_file(project / file) ? Files::Read(project / file).value_or("") : "";
        }
        return files;
    };
    const auto before = contents();
    const struct {
        const char* id;
        const char* problem;
    } refusals[] = {
        {"Common", "Common.json was not written by this tool"},
        {"Harbour", "harbour_vo.h was not written by this tool"},
        {"Quay", "piers/Quay.json was not written by this tool"},
        {"Ferry", "piers/Ferry.json was not written by this tool"},
    };
    // Ferry is the subtle row: its own document and header were written by the tool, but a second
    // document with that id under piers is enough to refuse the write.
    for (const auto& [id, problem] : refusals) {
        try {
            GameConfigWriter(paths).Write(Config(id, GameConfigPropertyType::Int, "1"));
            // Reached only if Write returned normally. An exception of another type is not caught
            // here and fails the test by leaving it.
            ADD_FAILURE() << id << " was written";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(problem)) << id;
        }
    }
    EXPECT_EQ(contents(), before);

    // Nor is a value object by hand deleted with its document, and without a document of its own, one by hand in the
    // sources is still not written twice.
    const GameConfigReader reader(paths);
    EXPECT_THAT(reader.DeletionProblem("Harbour"), testing::HasSubstr("harbour_vo.h was not written by this tool"));
    EXPECT_THAT(reader.DeletionProblem("Common"), testing::HasSubstr("no value object"));
    // With the document gone, the handwritten CommonVO in common_configs.h becomes the reason for
    // the refusal.
    fs::remove(paths.GameConfigOutputFolder / "Common.json");
    EXPECT_THAT(reader.WritingProblem("Common"), testing::HasSubstr("CommonVO is written by hand in"));
    // Once the second Ferry document is removed, the files left for that id are the tool's own,
    // and overwriting them is allowed.
    fs::remove(paths.GameConfigOutputFolder / "piers" / "Ferry.json");
    EXPECT_EQ(reader.WritingProblem("Ferry"), "") << "the tool writes its own configuration again";
}

// Different ids can map to one header name, for instance when they differ only in the case of a
// letter. The header belongs to the id it was first written for, and the other id may neither
// overwrite nor delete it.
TEST_F(ConfigToolTest, AnIdWhoseValueObjectFileTheWriterMadeForAnotherIsRefused) {
    // Each pair of ids shares the file name of its value object.
    for (const auto& [written, other] : {std::pair{"FerryBoat", "ferryBoat"}, std::pair{"ABCTide", "AbcTide"}}) {
        SCOPED_TRACE(other);
        GameConfigWriter(paths).Write(Config(written, GameConfigPropertyType::Int, "12"));
        const fs::path valueObject = paths.ClassOutputFolder / GameConfigWriter::ClassFileName(written);
        const std::string before = Files::Read(valueObject).value_or("");
        try {
            GameConfigWriter(paths).Write(Config(other, GameConfigPropertyType::Int, "1"));
            ADD_FAILURE() << other << " was written";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("was written for {}", written)));
        }
        EXPECT_EQ(Files::Read(valueObject).value_or(""), before);
        // The refusal must come before the document is written, or a document without a header of
        // its own would be left behind.
        EXPECT_FALSE(fs::exists(paths.GameConfigOutputFolder / (std::string(other) + ".json")));

        // A document of the other id beside it, as an earlier version of the tool left, deletes nothing of the first.
        Files::Write(paths.GameConfigOutputFolder / (std::string(other) + ".json"),
                     fmt::format(R"({{"Id": "{}", "ConfigProperties": []}})", other));
        const GameConfigReader reader(paths);
        EXPECT_THAT(reader.DeletionProblem(other), testing::HasSubstr(fmt::format("was written for {}", written)));
        EXPECT_FALSE(reader.Delete(other));
        EXPECT_EQ(Files::Read(valueObject).value_or(""), before);
        // The owner can still be deleted: the foreign document does not block it.
        EXPECT_EQ(reader.DeletionProblem(written), "");
    }
}

// A wrong shape may surface in two places, as a JsonError from decoding or as a problem from the
// validator. Either will do, as long as the text leads to the property, down to its index.
TEST_F(ConfigToolTest, AConfigurationOfTheWrongShapeIsRefusedNamingTheProperty) {
    const struct {
        const char* json;
        const char* problem;
    } rows[] = {
        {R"({"Id": "Boat", "ConfigProperties": [1, 2]})", "ConfigProperties[0]"},
        {R"({"Id": "Boat", "ConfigProperties": [{"Id": "Speed", "Type": 1e300, "Value": "1"}]})",
         "ConfigProperties[0].Type"},
        {R"({"Id": "Boat", "ConfigProperties": {"Speed": 1}})", "ConfigProperties"},
        {R"({"Id": "Boat", "ConfigProperties": [{"Id": "Speed", "Type": 7, "Value": "1"}]})",
         "ConfigProperties[0].Type: 7 is none of [Int, Float, String, Bool]"},
        {R"({"Id": "Boat", "ConfigProperties": [{"Id": "Speed", "Type": -1, "Value": "1"}]})",
         "ConfigProperties[0].Type: -1 is none of"},
    };
    for (const auto& [json, problem] : rows) {
        // Filled by whichever of the two paths is taken, so that one check below serves both.
        std::string told;
        try {
            GameConfig config = GameConfigHelper::DecodeConfig(json);
            GameConfigValidator validator(&config);
            EXPECT_FALSE(validator.Validate()) << json;
            told = validator.Problem();
        } catch (const JsonError& error) {
            told = error.what();
        }
        EXPECT_THAT(told, testing::HasSubstr(problem)) << json;
    }
    // The counterpart to the refusals: a well-formed document decodes, with its four properties
    // intact.
    const GameConfig tides =
        GameConfigHelper::DecodeConfig(*Files::Read(TARNWICK_SOURCE_DIR "/tests/tools/fixtures/TideTable.json"));
    EXPECT_EQ(tides.ConfigProperties.size(), 4U);
}

// Ids end up as names in generated C++, so whatever is not a usable identifier there has to be
// refused, by the validator and by the writer itself. Besides malformed text this covers keywords,
// names reserved by the language, names the value object already uses, and duplicates.
TEST_F(ConfigToolTest, IdsThatTheWrittenHeaderCannotHoldAreRefusedAndNothingIsWritten) {
    using enum GameConfigPropertyType;
    // The configuration keeps the id Boat, so the struct is BoatVO, and a property of that name
    // would clash with it.
    const auto withProperty = [](std::string id) {
        GameConfig config = Config("Boat", Int, "1");
        config.ConfigProperties[0].Id = std::move(id);
        return config;
    };
    const struct {
        GameConfig config;
        const char* problem;
    } rows[] = {
        {Config(R"(X { }; int injected = system("echo pwned"); struct Y)", Int, "1"), "the id \"X { };"},
        {Config("Tide/Table", Int, "1"), "the id \"Tide/Table\""},
        {Config("..", Int, "1"), "the id \"..\""},
        {Config("9Lives", Int, "1"), "the id \"9Lives\""},
        {Config("Tide Table", Int, "1"), "the id \"Tide Table\""},
        {Config("", Int, "1"), "the id \"\""},
        {withProperty("Speed = 1; int injected"), "the property id \"Speed = 1; int injected\""},
        {withProperty("2nd"), "the property id \"2nd\""},
        {withProperty("top-speed"), "the property id \"top-speed\""},
        {withProperty(""), "the property id \"\""},
        // Names that are identifiers, but not of a member that the written header can hold.
        {withProperty("class"), "the property id \"class\" is a word that C++ keeps"},
        {withProperty("int"), "the property id \"int\" is a word that C++ keeps"},
        {withProperty("and"), "the property id \"and\" is a word that C++ keeps"},
        {withProperty("NULL"), "the property id \"NULL\" is a word that C++ keeps"},
        {withProperty("high__water"), "the property id \"high__water\" is a word that C++ keeps"},
        {withProperty("_Speed"), "the property id \"_Speed\" is a word that C++ keeps"},
        {withProperty("Id"), "the property id \"Id\" is taken by the value object BoatVO"},
        {withProperty("Describe"), "the property id \"Describe\" is taken"},
        {withProperty("fields"), "the property id \"fields\" is taken"},
        {withProperty("BoatVO"), "the property id \"BoatVO\" is taken"},
        {[&] {
             // Built in a lambda that is called on the spot, because the second property is a copy
             // of the first.
             GameConfig twice = Config("Boat", Int, "1");
             twice.ConfigProperties.push_back(twice.ConfigProperties[0]);
             return twice;
         }(),
         "the property id \"Speed\" is given twice"},
    };
    // Taken by value, since the table is constant and the validator needs a configuration it may
    // change.
    for (auto [config, problem] : rows) {
        GameConfigValidator validator(&config);
        EXPECT_FALSE(validator.Validate()) << problem;
        EXPECT_THAT(validator.Problem(), testing::HasSubstr(problem));
        // The writer is called despite the failed validation, to prove that it checks for itself
        // and does not depend on the caller.
        EXPECT_THROW(GameConfigWriter(paths).Write(config), std::invalid_argument) << problem;
    }
    // Just the folders that the fixture created: no document, no header and no folder for value
    // objects.
    EXPECT_THAT(Files(), testing::ElementsAre(fs::path("assets"), "assets/config", "assets/config/included",
                                              "assets/config/included/staticdata_assets"));

    // Near misses that are legal. C++ reserves a leading underscore before a capital and double
    // underscores anywhere, so "_speed" and "high_water" pass. Keywords are case-sensitive, and
    // "override" is special only in certain places. An underscore is fine in a property id, though
    // not in the id of a configuration.
    for (const char* fine : {"high_water", "_speed", "Class", "override", "Ids"}) {
        GameConfig config = withProperty(fine);
        EXPECT_TRUE(GameConfigValidator(&config).Validate()) << fine;
    }
}

// Tells two kinds of damage apart. Torn is not JSON, so it cannot be listed and is reported as
// unreadable. Misshapen is valid JSON with an Id, so it is listed and fails only when it is
// loaded.
TEST_F(ConfigToolTest, AFileThatCannotBeReadIsNamedAndTheOthersAreStillListedAndRead) {
    GameConfigWriter(paths).Write(Config("Ferry", GameConfigPropertyType::Int, "12"));
    const fs::path torn = paths.GameConfigOutputFolder / "Torn.json";
    const fs::path misshapen = paths.GameConfigOutputFolder / "nested" / "Misshapen.json";
    Files::Write(torn, R"({"Id": "Torn", )");
    // The file lies one folder down, so its name in the listing also shows that subfolders are
    // searched.
    fs::create_directories(misshapen.parent_path());
    Files::Write(misshapen, R"({"Id": "Misshapen", "ConfigProperties": {"Speed": 1}})");
    const GameConfigReader reader(paths);

    std::vector<GameConfigReader::UnreadableFile> unreadable;
    EXPECT_THAT(reader.FindGameConfigNames(&unreadable), testing::ElementsAre("Ferry", "Misshapen"));
    ASSERT_EQ(unreadable.size(), 1U);
    EXPECT_EQ(unreadable[0].File, torn);
    EXPECT_THAT(unreadable[0].Problem, testing::Not(testing::IsEmpty()));
    // The list of unreadable files is optional, and leaving it out changes neither the names nor
    // the tolerance for the torn file.
    EXPECT_THAT(reader.FindGameConfigNames(), testing::ElementsAre("Ferry", "Misshapen"));

    for (const auto& [name, file] : {std::pair{"Torn", torn}, {"Misshapen", misshapen}}) {
        try {
            reader.Load(name);
            ADD_FAILURE() << name << " was read";
        } catch (const std::exception& error) {
            // The message begins with the full path, which for Misshapen includes the nested
            // folder that its name alone does not reveal.
            EXPECT_THAT(error.what(), testing::StartsWith(file.string() + ": ")) << name;
        }
    }
    EXPECT_TRUE(reader.Load("Ferry"));
}

TEST_F(ConfigToolTest, SettingsStartFromTheirDefaultsAndKeepWhatWasSaved) {
    // No settings file exists yet, so Load has to leave the defaults in place and not fail.
    GameConfigSettings settings(paths);
    settings.Load();
    EXPECT_EQ(settings.Data.Version, "1.0");
    EXPECT_TRUE(settings.Data.VerboseWriter);
    settings.Data.VerboseWriter = false;
    settings.Save();

    // A second object has no memory of the first, so a false here can only have come from the
    // saved file.
    GameConfigSettings again(paths);
    again.Load();
    EXPECT_FALSE(again.Data.VerboseWriter);
    EXPECT_TRUE(fs::exists(paths.EditorOutputFolder / "GameConfigSettings.json"));
}

// Uses a value object header that is compiled into the test, and fills it as text by field name.
TEST_F(ConfigToolTest, TheWrittenValueObjectListsEveryPropertyForTheLoader) {
    TideTableVO tides;
    // The fields refer to the members of tides, so setting a value through them changes the object
    // itself, and tides must outlive them.
    const Fields fields = Fields::Of(tides);
    std::vector<std::string> names;
    for (const Field& field : fields.All()) {
        names.push_back(field.Name());
    }
    // Id comes first, then the four properties.
    EXPECT_THAT(names, testing::ElementsAre("Id", "HighWaterHour", "Range", "HarbourName", "SpringTide"));
    SetPropertyValue(fields.At("HighWaterHour"), "7");
    SetPropertyValue(fields.At("Range"), "3.5");
    SetPropertyValue(fields.At("HarbourName"), "Tarnwick");
    SetPropertyValue(fields.At("SpringTide"), "true");
    EXPECT_EQ(tides.HighWaterHour, 7);
    EXPECT_FLOAT_EQ(tides.Range, 3.5F);
    EXPECT_EQ(tides.HarbourName, "Tarnwick");
    EXPECT_TRUE(tides.SpringTide);
}

}  // namespace
}  // namespace tarnwick::tools
