#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/game/game_config.h"
#include "frame/json/tarnwick_json_adapter.h"

namespace tarnwick::tools {

/// Where the configuration tool reads and writes, inside one checkout of the project.
struct GameConfigPaths {
    explicit GameConfigPaths(const std::filesystem::path& projectFolder);

    std::filesystem::path BundlesFolder;            ///< The asset tree.
    std::filesystem::path ScriptsFolder;            ///< The game's sources.
    std::filesystem::path BundlesDataFolder;        ///< The bundles' sources.
    std::filesystem::path ScriptsGameConfigFolder;  ///< The code that loads the configurations.
    std::filesystem::path ClassOutputFolder;        ///< Where the written value objects go.
    std::filesystem::path GameConfigOutputFolder;   ///< The configuration documents.
    std::filesystem::path EditorOutputFolder;       ///< The tool's own folder, with its settings.
};

/// The placeholders that a new override starts with, before an author fills it in.
namespace GameConfigConstants {
inline constexpr std::string_view DefaultPrimaryTag = "VariantTag";
inline constexpr std::string_view DefaultSecondaryTag = "CaseTag";
inline constexpr std::string_view DefaultValue = "OverrideValue";
}  // namespace GameConfigConstants

/// The tool's own settings: which of its parts explain what they do.
struct GameConfigSettingsVO {
    std::string Version = "1.0";
    bool VerboseValidator = true;
    bool VerboseWriter = true;
    bool VerboseReader = true;
    bool VerboseConfigWindow = true;

    void Describe(Fields& fields);
};

/// The settings file "GameConfigSettings.json" in the tool's folder; without one, the defaults.
class GameConfigSettings {
public:
    explicit GameConfigSettings(const GameConfigPaths& paths) : _paths(paths) {}

    void Load();
    void Save() const;

    GameConfigSettingsVO Data;

private:
    GameConfigPaths _paths;
};

/// Finds and reads the tool's text files.
namespace GameConfigHelper {

/// The first file named `filename` + `extension` in the folder or below it, by path; none when an argument is empty or
/// there is no such file.
std::optional<std::filesystem::path> FindFile(std::string_view filename, const std::filesystem::path& path,
                                              std::string_view extension);
/// The text of the file that `FindFile` finds; empty without one.
std::string LoadText(std::string_view filename, const std::filesystem::path& path, std::string_view extension);
std::string LoadJson(std::string_view filename, const std::filesystem::path& path);
/// The configuration that a JSON text holds. Throws when it holds none, naming the property that is amiss.
GameConfig DecodeConfig(std::string_view text);
/// The error of a JSON file that could not be decoded, naming the file.
std::runtime_error Undecodable(std::string_view filename, const std::filesystem::path& path, std::string_view why);
/// The JSON file decoded as a T; null when there is no such file. Malformed JSON, or JSON that holds no T, throws,
/// naming the file.
template <class T>
std::shared_ptr<T> LoadFileAs(std::string_view filename, const std::filesystem::path& path) {
    const std::string text = LoadJson(filename, path);
    if (text.empty()) {
        return nullptr;
    }
    std::shared_ptr<T> decoded;
    try {
        decoded = TarnwickJsonAdapter().JsonDecode<std::shared_ptr<T>>(text);
    } catch (const std::exception& error) {
        throw Undecodable(filename, path, error.what());
    }
    if (!decoded) {
        throw Undecodable(filename, path, "its content does not have the form that it should");
    }
    return decoded;
}

}  // namespace GameConfigHelper

/// Lists, reads and deletes the configuration documents.
class GameConfigReader {
public:
    explicit GameConfigReader(const GameConfigPaths& paths);

    /// A file among the configurations that could not be read, and why.
    struct UnreadableFile {
        std::filesystem::path File;
        std::string Problem;
    };

    /// The names of the configuration documents; other JSON files beside them, such as tables, are left out. So is a
    /// file that cannot be read, which goes into `unreadable` when it is given.
    std::vector<std::string> FindGameConfigNames(std::vector<UnreadableFile>* unreadable = nullptr) const;
    std::shared_ptr<GameConfig> Load(std::string_view configName) const;
    /// Why `Delete` would remove nothing: the name is no plain file name, there is no configuration document of that
    /// name, or the writer made no value object for it, as for the configurations whose value objects are written by
    /// hand. Empty when it can go.
    std::string DeletionProblem(std::string_view configName) const;
    /// Why the writer must not write the configuration: a document or a value object of its id that the writer did not
    /// make, as the configurations whose value objects are written by hand have. Empty when it may.
    std::string WritingProblem(std::string_view configId) const;
    /// Removes the document and the value object that the writer made for it, or nothing when there is a
    /// `DeletionProblem`, and the value objects' folder too once it holds no other. Answers whether both went.
    bool Delete(std::string_view configName) const;

private:
    std::filesystem::path DocumentPath(std::string_view configName) const;
    std::filesystem::path ValueObjectPath(std::string_view configName) const;

    GameConfigPaths _paths;
    GameConfigSettings _gameConfigSettings;
};

/// Enforces the authoring rules of the configuration format.
class GameConfigValidator {
public:
    explicit GameConfigValidator(GameConfig* config);

    /// Also clears the placeholders of new overrides, so that a validated configuration is written without them.
    bool Validate();

    bool ConfigIdValid() const { return _configIdValid; }
    bool ConfigPropertiesValid() const { return _configPropertiesValid; }
    bool ConfigOverridesValid() const { return _configOverridesValid; }
    /// What broke the rules, naming the property; empty after a pass.
    const std::string& Problem() const { return _problem; }

private:
    GameConfig* _config;
    bool _configIdValid = false;
    bool _configPropertiesValid = false;
    bool _configOverridesValid = false;
    std::string _problem;
};

/// Builds the text of a value object line by line.
class GameConfigClassWriter {
public:
    /// How far a line is indented.
    enum class IndentLevel { ClassNamespace = 0, ClassName = 1, ClassProperty = 2 };

    void AddClassImports();
    void BeginClassNamespace();
    void EndClassNamespace();
    void BeginClass(std::string_view name, std::string_view configId);
    void EndClass();
    void AddClassProperty(std::string_view name, GameConfigPropertyType type);
    void AddClassProperty(std::string_view name, std::string_view typeName, std::string_view initialValue = {});
    /// The class's list of its data, the one the configuration loader fills.
    void AddDescribe(const std::vector<std::string>& names);
    void AddEmptyLine();
    void AddTextLine(IndentLevel indent, std::string_view text);
    void AddText(IndentLevel indent, std::string_view text);
    const std::string& GetOutput() const { return _output; }

private:
    std::string _output;
};

/// Writes a configuration's document and its value object.
class GameConfigWriter {
public:
    explicit GameConfigWriter(const GameConfigPaths& paths);

    /// Writes the value object, then the document. An id or property id that is no identifier throws before anything
    /// is written, for the ids become names in C++ and in the files' names; so does an id whose files were not written
    /// by the writer, which would overwrite what an author wrote by hand.
    void Write(const GameConfig& gameConfig);
    static void WriteToFile(std::string_view input, std::string_view filename, std::string_view extension,
                            const std::filesystem::path& outputFolderPath);

    /// The value object's file name: the configuration's id in snake case, then "_vo.h".
    static std::string ClassFileName(std::string_view configId);
    /// The first line of every value object that the writer makes, by which its own are told from those by hand.
    static constexpr std::string_view kWrittenMark =
        "// Written by tarnwick-config: change the configuration and write it again.";

private:
    void CreateClass() const;
    void CreateJson() const;

    GameConfigPaths _paths;
    GameConfig _gameConfig;
    GameConfigSettings _gameConfigSettings;
};

/// Whether a name can stand for one file in a folder: not empty, no separator, no "." or "..", no NUL.
bool IsPlainFileName(std::string_view name);
/// Whether a name can stand for a class or a member in the written C++: an ASCII letter or an underscore, then only
/// letters, digits and underscores.
bool IsIdentifier(std::string_view name);
/// Why the properties of a configuration cannot be members of its written value object, or empty when they can: an id
/// that is no identifier, a word of C++ or a name that the implementation keeps, one that the value object gives its
/// own members, or one that two properties share.
std::string PropertyIdsProblem(const GameConfig& config);

}  // namespace tarnwick::tools
