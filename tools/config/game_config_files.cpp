#include <algorithm>
#include <fstream>

#include "engine/platform/files.h"
#include "engine/reflect/fields.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "game_config_tools.h"

namespace tarnwick::tools {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSettingsFile = "GameConfigSettings";
constexpr std::string_view kJson = ".json";

bool IsConfigDocument(const fs::path& file) {
    const auto text = Files::Read(file);
    if (!text) {
        return false;
    }
    const Json json = TarnwickJsonAdapter().JsonDecode(*text);
    return json.IsObject() && json.Find("Id") && json.Find("ConfigProperties");
}

}  // namespace

GameConfigPaths::GameConfigPaths(const fs::path& projectFolder)
    : BundlesFolder(projectFolder / "assets"),
      ScriptsFolder(projectFolder / "src"),
      BundlesDataFolder(BundlesFolder / "config" / "included"),
      ScriptsGameConfigFolder(ScriptsFolder / "config" / "game"),
      ClassOutputFolder(ScriptsGameConfigFolder / "model"),
      GameConfigOutputFolder(BundlesDataFolder / "staticdata_assets"),
      EditorOutputFolder(projectFolder / "tools" / "config") {}

void GameConfigSettingsVO::Describe(Fields& fields) {
    fields.Add("Version", Version);
    fields.Add("VerboseValidator", VerboseValidator);
    fields.Add("VerboseWriter", VerboseWriter);
    fields.Add("VerboseReader", VerboseReader);
    fields.Add("VerboseConfigWindow", VerboseConfigWindow);
}

void GameConfigSettings::Load() {
    const std::string text = GameConfigHelper::LoadJson(kSettingsFile, _paths.EditorOutputFolder);
    Data = text.empty() ? GameConfigSettingsVO() : TarnwickJsonAdapter().JsonDecode<GameConfigSettingsVO>(text);
}

void GameConfigSettings::Save() const {
    GameConfigWriter::WriteToFile(TarnwickJsonAdapter().JsonEncode(Data), kSettingsFile, kJson,
                                  _paths.EditorOutputFolder);
}

std::string GameConfigHelper::LoadText(std::string_view filename, const fs::path& path, std::string_view extension) {
    if (filename.empty() || path.empty() || extension.empty() || !fs::is_directory(path)) {
        return {};
    }
    const std::string wanted = std::string(filename) + std::string(extension);
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file() && entry.path().filename() == wanted) {
            found.push_back(entry.path());
        }
    }
    if (found.empty()) {
        return {};
    }
    // The folders are walked in no set order, so the first is taken by path.
    std::ranges::sort(found);
    std::ifstream file(found.front());
    // The lines are joined again with their breaks, which a comment needs to end.
    std::string text;
    for (std::string line; std::getline(file, line);) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string GameConfigHelper::LoadJson(std::string_view filename, const fs::path& path) {
    return LoadText(filename, path, kJson);
}

GameConfigReader::GameConfigReader(const GameConfigPaths& paths) : _paths(paths), _gameConfigSettings(paths) {
    _gameConfigSettings.Load();
}

std::vector<std::string> GameConfigReader::FindGameConfigNames() const {
    std::vector<std::string> names;
    if (!fs::is_directory(_paths.GameConfigOutputFolder)) {
        return names;
    }
    for (const auto& entry : fs::recursive_directory_iterator(_paths.GameConfigOutputFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == kJson && IsConfigDocument(entry.path())) {
            names.push_back(entry.path().stem().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

std::shared_ptr<GameConfig> GameConfigReader::Load(std::string_view configName) const {
    return GameConfigHelper::LoadFileAs<GameConfig>(configName, _paths.GameConfigOutputFolder);
}

bool GameConfigReader::Delete(std::string_view configName) const {
    if (!IsPlainFileName(configName)) {
        return false;
    }
    const bool documentRemoved = fs::remove(_paths.GameConfigOutputFolder / (std::string(configName) + ".json"));
    const bool classRemoved = fs::remove(_paths.ClassOutputFolder / GameConfigWriter::ClassFileName(configName));
    return classRemoved && documentRemoved;
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace tarnwick::tools
