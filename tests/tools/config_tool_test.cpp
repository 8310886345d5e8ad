#include <fstream>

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

GameConfig Config(std::string id, GameConfigPropertyType type, std::string value,
                  std::vector<GameConfigOverride> overrides = {}) {
    GameConfig config;
    config.Id = std::move(id);
    config.ConfigProperties.push_back({"Speed", type, std::move(value), std::move(overrides)});
    return config;
}

class ConfigToolTest : public EngineTest {
protected:
    ConfigToolTest() : project(folder.Path() / "checkout"), paths(project) {
        fs::create_directories(paths.GameConfigOutputFolder);
    }

    /// Every file under the checkout, so that a test can see that nothing else was touched.
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(project)) {
            files.push_back(fs::relative(entry.path(), project));
        }
        std::ranges::sort(files);
        return files;
    }

    TemporaryFolder folder;
    fs::path project;
    GameConfigPaths paths;
};

TEST_F(ConfigToolTest, JudgesConfigurationsByTheAuthoringRules) {
    using enum GameConfigPropertyType;
    struct Row {
        const char* what;
        GameConfig config;
        bool valid;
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
    for (Row row : rows) {
        GameConfigValidator validator(&row.config);
        EXPECT_EQ(validator.Validate(), row.valid) << row.what;
        EXPECT_THAT(validator.Problem(), testing::HasSubstr(row.problem)) << row.what;
    }

    GameConfig fresh = Config("Boat", Int, "1", {Override("VariantTag", "CaseTag", "OverrideValue")});
    EXPECT_FALSE(GameConfigValidator(&fresh).Validate());
    EXPECT_EQ(fresh.ConfigProperties[0].Overrides[0].PrimaryTag, "");
    EXPECT_EQ(fresh.ConfigProperties[0].Overrides[0].Value, "");
    EXPECT_FALSE(GameConfigValidator(nullptr).Validate());
}

TEST_F(ConfigToolTest, EveryShippedConfigurationKeepsTheRules) {
    const GameConfigReader reader{GameConfigPaths(TARNWICK_SOURCE_DIR)};
    const auto names = reader.FindGameConfigNames();
    EXPECT_THAT(names, testing::IsSupersetOf({"Animations", "Common", "HiddenObjectGame", "Leveling", "LoadingTips",
                                              "LumiraConcert", "Minigames", "RateThisApp", "StarterPack", "Text"}));
    EXPECT_THAT(names, testing::Not(testing::Contains("LaboratoryAnalysisCostData")));
    for (const std::string& name : names) {
        const auto config = reader.Load(name);
        ASSERT_TRUE(config) << name;
        GameConfigValidator validator(config.get());
        EXPECT_TRUE(validator.Validate()) << name << ": " << validator.Problem();
    }
}

TEST_F(ConfigToolTest, AWrittenConfigurationIsListedAndReadBackWithoutItsPlaceholders) {
    GameConfig config = Config("Ferry", GameConfigPropertyType::Int, "12",
                               {Override("VariantTag", "Case2", "13"), Override("", "Case3", "14")});
    ASSERT_TRUE(GameConfigValidator(&config).Validate());
    GameConfigWriter(paths).Write(config);

    const GameConfigReader reader(paths);
    EXPECT_THAT(reader.FindGameConfigNames(), testing::ElementsAre("Ferry"));
    const auto loaded = reader.Load("Ferry");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(TarnwickJsonAdapter().JsonEncode(*loaded), TarnwickJsonAdapter().JsonEncode(config));
    EXPECT_EQ(loaded->ConfigProperties[0].Overrides[0].PrimaryTag, "");
    EXPECT_FALSE(reader.Load("Nowhere"));

    const auto header = Files::Read(paths.ClassOutputFolder / "ferry_vo.h");
    ASSERT_TRUE(header);
    EXPECT_THAT(*header, testing::HasSubstr("struct FerryVO {\n    std::string Id;\n    int Speed = 0;\n"));
    EXPECT_THAT(*header, testing::HasSubstr("        fields.Add(\"Speed\", Speed);\n"));
}

TEST_F(ConfigToolTest, DeleteTakesOnlyAPlainNameAndRemovesWhatTheWriterMade) {
    GameConfigWriter(paths).Write(Config("Ferry", GameConfigPropertyType::Int, "12"));
    Files::Write(project / "keep.json", "{}");
    const GameConfigReader reader(paths);
    const auto before = Files();
    using namespace std::string_view_literals;
    for (const std::string_view name :
         {""sv, "."sv, ".."sv, "../Ferry"sv, "../../keep"sv, "model/ferry"sv, "/tmp"sv, "Fer\0ry"sv}) {
        EXPECT_FALSE(reader.Delete(name)) << name;
    }
    EXPECT_EQ(Files(), before);

    EXPECT_TRUE(reader.Delete("Ferry"));
    EXPECT_FALSE(fs::exists(paths.GameConfigOutputFolder / "Ferry.json"));
    EXPECT_FALSE(fs::exists(paths.ClassOutputFolder / "ferry_vo.h"));
    EXPECT_TRUE(fs::exists(project / "keep.json"));
    EXPECT_FALSE(reader.Delete("Ferry"));
}

TEST_F(ConfigToolTest, SettingsStartFromTheirDefaultsAndKeepWhatWasSaved) {
    GameConfigSettings settings(paths);
    settings.Load();
    EXPECT_EQ(settings.Data.Version, "1.0");
    EXPECT_TRUE(settings.Data.VerboseWriter);
    settings.Data.VerboseWriter = false;
    settings.Save();

    GameConfigSettings again(paths);
    again.Load();
    EXPECT_FALSE(again.Data.VerboseWriter);
    EXPECT_TRUE(fs::exists(paths.EditorOutputFolder / "GameConfigSettings.json"));
}

TEST_F(ConfigToolTest, TheWrittenValueObjectListsEveryPropertyForTheLoader) {
    TideTableVO tides;
    const Fields fields = Fields::Of(tides);
    std::vector<std::string> names;
    for (const Field& field : fields.All()) {
        names.push_back(field.Name());
    }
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
