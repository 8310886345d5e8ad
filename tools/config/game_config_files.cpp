/*
 * Finds, reads, checks and deletes the JSON documents of game configurations and the C++ value
 * objects that belong to them. The functions that look for a problem return a sentence saying what
 * stands in the way, or an empty string when nothing does, and Delete goes ahead only on an empty
 * one. Ownership rests on the mark at the start of a value object: a file without it counts as
 * written by hand, and neither it nor the document beside it may be replaced or deleted.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <set>

#include "engine/platform/files.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/json_io.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "game_config_tools.h"

namespace tarnwick::tools {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSettingsFile = "GameConfigSettings";
constexpr std::string_view kJson = ".json";

// A file that cannot be read gives false, whereas an exception from the decoding goes on to the
// callers, which both catch it and can then report the file as unreadable.
bool IsConfigDocument(const fs::path& file) {
    const auto text = Files::Read(file);
    if (!text) {
        return false;
    }
    const Json json = TarnwickJsonAdapter().JsonDecode(*text);
    return json.IsObject() && json.Find("Id") && json.Find("ConfigProperties");
}

/// Whether the file is a value object that the writer made, which it may overwrite or delete.
bool IsWrittenValueObject(const fs::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    return text && text->starts_with(GameConfigWriter::kWrittenMark);
}

/// Whether the C++ text defines a class or struct of that name, rather than only declaring or using it.
bool DefinesClass(std::string_view text, std::string_view name) {
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        const std::string_view before = text.substr(0, at);
        const std::size_t end = at + name.size();
        // For the name BoatVO, "struct FerryBoatVO {" fails the first test, as "Ferry" stands
        // right before the match, and "struct BoatVOList {" fails the second, as the name goes on.
        // "struct BoatVO;" gets past both and is turned down below, because a semicolon follows.
        if ((!before.ends_with("struct ") && !before.ends_with("class ")) ||
            (end < text.size() && isNamePart(text[end]))) {
            continue;
        }
        const std::size_t next = text.find_first_not_of(" \t\n", end);
        if (next != std::string_view::npos &&
            (text[next] == '{' || text[next] == ':' || text.substr(next).starts_with("final"))) {
            return true;
        }
    }
    return false;
}

/// Ids such as "FerryBoat" and "ferryBoat" share the file name of their value objects, so a value object that the
/// writer made in that file may be another configuration's. Empty when it is the configuration's own or there is none.
std::string OtherOwner(const fs::path& valueObject, std::string_view configId) {
    const std::optional<std::string> text = Files::Read(valueObject);
    if (!text || !text->starts_with(GameConfigWriter::kWrittenMark) ||
        DefinesClass(*text, std::string(configId) + "VO")) {
        return {};
    }
    // From "struct FerryBoatVO {" this takes "FerryBoat". Where nothing matches, a general phrase
    // is returned instead, since an empty result would tell the callers that the file is free to
    // use.
    static const std::regex kClass(R"(struct (\w+)VO \{)");
    std::smatch found;
    return std::regex_search(*text, found, kClass) ? found[1].str() : std::string("another configuration");
}

}  // namespace

// Members are initialised in the order in which the class declares them, not in the order of this
// list. The folders that others are built from must therefore be declared before those others.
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

// A settings file that is missing or empty gives an empty text, and Data then returns to the
// defaults rather than keeping what it held.
void GameConfigSettings::Load() {
    const std::string text = GameConfigHelper::LoadJson(kSettingsFile, _paths.EditorOutputFolder);
    Data = text.empty() ? GameConfigSettingsVO() : TarnwickJsonAdapter().JsonDecode<GameConfigSettingsVO>(text);
}

void GameConfigSettings::Save() const {
    GameConfigWriter::WriteToFile(TarnwickJsonAdapter().JsonEncode(Data), kSettingsFile, kJson,
                                  _paths.EditorOutputFolder);
}

// Searches the folder and all those below it for a regular file of exactly that name. The
// extension is appended as it is, so it needs its dot: "Boat" and ".json" look for "Boat.json".
// The folder is checked beforehand because the iterator would throw on a missing one.
std::optional<fs::path> GameConfigHelper::FindFile(std::string_view filename, const fs::path& path,
                                                   std::string_view extension) {
    if (filename.empty() || path.empty() || extension.empty() || !fs::is_directory(path)) {
        return std::nullopt;
    }
    const std::string wanted = std::string(filename) + std::string(extension);
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file() && entry.path().filename() == wanted) {
            found.push_back(entry.path());
        }
    }
    if (found.empty()) {
        return std::nullopt;
    }
    // The folders are walked in no set order, so the first is taken by path.
    return std::ranges::min(found);
}

// An empty result stands for a file that was not found as well as for an empty one. Each line gets
// a break back, so the text ends with one even where the file does not.
std::string GameConfigHelper::LoadText(std::string_view filename, const fs::path& path, std::string_view extension) {
    const std::optional<fs::path> found = FindFile(filename, path, extension);
    if (!found) {
        return {};
    }
    std::ifstream file(*found);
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

// Exceptions from parsing or reading pass through to the caller. The file is not known here, so
// its name is missing from them; Undecodable makes an error that has it.
GameConfig GameConfigHelper::DecodeConfig(std::string_view text) {
    GameConfig config;
    // Read without the adapter, which would tell only that the text holds no configuration, and not where.
    JsonReader(kAuthoredTablesResolver).Read(config, Json::Parse(text));
    return config;
}

// Returns the error for the caller to throw. The file is searched for again to give its whole
// path, and the bare name serves when it is not found.
std::runtime_error GameConfigHelper::Undecodable(std::string_view filename, const fs::path& path,
                                                 std::string_view why) {
    const std::optional<fs::path> file = FindFile(filename, path, kJson);
    return std::runtime_error(fmt::format("{}: {}", file ? file->string() : std::string(filename), why));
}

GameConfigReader::GameConfigReader(const GameConfigPaths& paths) : _paths(paths), _gameConfigSettings(paths) {
    _gameConfigSettings.Load();
}

// Gives the file names without extension, sorted because the folders are walked in no set order. A
// file that fails to decode does not end the search: it is added to the list if the caller passed
// one, and skipped without a word if not. Documents of the same name in two subfolders give that
// name twice.
std::vector<std::string> GameConfigReader::FindGameConfigNames(std::vector<UnreadableFile>* unreadable) const {
    std::vector<std::string> names;
    if (!fs::is_directory(_paths.GameConfigOutputFolder)) {
        return names;
    }
    for (const auto& entry : fs::recursive_directory_iterator(_paths.GameConfigOutputFolder)) {
        if (!entry.is_regular_file() || entry.path().extension() != kJson) {
            continue;
        }
        try {
            if (IsConfigDocument(entry.path())) {
                names.push_back(entry.path().stem().string());
            }
        } catch (const std::exception& error) {
            if (unreadable) {
                unreadable->push_back({entry.path(), error.what()});
            }
        }
    }
    std::ranges::sort(names);
    if (unreadable) {
        std::ranges::sort(*unreadable, {}, &UnreadableFile::File);
    }
    return names;
}

std::shared_ptr<GameConfig> GameConfigReader::Load(std::string_view configName) const {
    return GameConfigHelper::LoadFileAs<GameConfig>(configName, _paths.GameConfigOutputFolder);
}

// The name is checked before a path is built from it, so that one such as "../Boat" cannot lead
// out of the folders. The document must lie directly in the output folder; one in a subfolder,
// though FindGameConfigNames lists it, is not found here.
std::string GameConfigReader::DeletionProblem(std::string_view configName) const {
    if (!IsPlainFileName(configName)) {
        return fmt::format("\"{}\" is no configuration name", configName);
    }
    const fs::path document = DocumentPath(configName);
    if (!fs::is_regular_file(document)) {
        return fmt::format("there is no document {}", document.string());
    }
    try {
        if (!IsConfigDocument(document)) {
            return fmt::format("{} is no configuration", document.string());
        }
    } catch (const std::exception& error) {
        return fmt::format("{} cannot be read: {}", document.string(), error.what());
    }
    const fs::path valueObject = ValueObjectPath(configName);
    if (!fs::is_regular_file(valueObject)) {
        return fmt::format("there is no value object {}, so the configuration was not written by this tool",
                           valueObject.string());
    }
    if (!IsWrittenValueObject(valueObject)) {
        return fmt::format("the value object {} was not written by this tool", valueObject.string());
    }
    if (const std::string owner = OtherOwner(valueObject, configName); !owner.empty()) {
        return fmt::format("the value object {} was written for {}", valueObject.string(), owner);
    }
    return {};
}

// Files that do not exist are no obstacle here, unlike in DeletionProblem, since a new
// configuration has neither document nor value object. What counts is whether writing would
// replace, or stand beside, something that the writer did not make.
std::string GameConfigReader::WritingProblem(std::string_view configId) const {
    const fs::path valueObject = ValueObjectPath(configId);
    const bool isOwnValueObject = IsWrittenValueObject(valueObject);
    if (fs::exists(valueObject) && !isOwnValueObject) {
        return fmt::format("the value object {} was not written by this tool", valueObject.string());
    }
    if (const std::string owner = OtherOwner(valueObject, configId); !owner.empty()) {
        return fmt::format("the value object {} was written for {}", valueObject.string(), owner);
    }
    // A document is the writer's only beside the value object it made, and only where the writer puts it.
    if (fs::is_directory(_paths.GameConfigOutputFolder)) {
        const std::string fileName = std::string(configId) + std::string(kJson);
        for (const auto& entry : fs::recursive_directory_iterator(_paths.GameConfigOutputFolder)) {
            // Even with its own value object in place, Boat is refused if a second "Boat.json"
            // lies in a subfolder. FindFile searches by name through all the folders and might
            // take that one instead.
            if (entry.path().filename() == fileName && (!isOwnValueObject || entry.path() != DocumentPath(configId))) {
                return fmt::format("the document {} was not written by this tool", entry.path().string());
            }
        }
    }
    if (fs::is_directory(_paths.ScriptsFolder)) {
        const std::string className = std::string(configId) + "VO";
        for (const auto& entry : fs::recursive_directory_iterator(_paths.ScriptsFolder)) {
            const fs::path& file = entry.path();
            // Files directly in the writer's output folder are passed over, because the
            // configuration's own value object there defines this very class and has been checked
            // above.
            if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp") ||
                file.parent_path() == _paths.ClassOutputFolder) {
                continue;
            }
            if (const auto text = Files::Read(file); text && DefinesClass(*text, className)) {
                return fmt::format("the value object {} is written by hand in {}", className, file.string());
            }
        }
    }
    return {};
}

bool GameConfigReader::Delete(std::string_view configName) const {
    if (!DeletionProblem(configName).empty()) {
        return false;
    }
    // The document goes first, and if it was not there the value object is left alone. Should only
    // the value object remain, it still bears the mark, so WritingProblem does not object to it
    // when the configuration is written again.
    if (!fs::remove(DocumentPath(configName)) || !fs::remove(ValueObjectPath(configName))) {
        return false;
    }
    // The writer makes the value objects' folder when it writes the first; the last to go takes it along.
    if (std::error_code ignored; fs::is_empty(_paths.ClassOutputFolder, ignored)) {
        // Both calls take an error code instead of throwing: the configuration is already gone, so
        // a folder that stays behind does not make the deletion a failure.
        fs::remove(_paths.ClassOutputFolder, ignored);
    }
    return true;
}

fs::path GameConfigReader::DocumentPath(std::string_view configName) const {
    return _paths.GameConfigOutputFolder / (std::string(configName) + std::string(kJson));
}

// The name comes from ClassFileName, which can give two ids the same file; that is why the callers
// ask OtherOwner before they touch it.
fs::path GameConfigReader::ValueObjectPath(std::string_view configName) const {
    return _paths.ClassOutputFolder / GameConfigWriter::ClassFileName(configName);
}

bool IsPlainFileName(std::string_view name) {
    // The length of 3 is given because the set of characters holds a NUL, at which a view made
    // from the bare literal would end, leaving NUL allowed.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Compares with ASCII ranges, so the answer does not depend on the locale. The test for an empty
// name must come first, as front() needs a character. "_1" passes and "1a" does not.
bool IsIdentifier(std::string_view name) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    const auto isLetterOrDigit = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); };
    return !name.empty() && isLetter(name.front()) && std::ranges::all_of(name.substr(1), isLetterOrDigit);
}

// Reports the first problem in the order of the properties. The form is checked before the rest,
// so an empty id is already turned down there and the later tests see only identifiers.
std::string PropertyIdsProblem(const GameConfig& config) {
    // Alternative tokens included, and the macros of the standard library that a member's name would expand into.
    static const std::set<std::string_view> kReserved{
        "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
        "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
        "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
        "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
        "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
        "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
        "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
        "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
        "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
        "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
        "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
        "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
        "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
        "xor_eq",      "NULL",      "EOF",        "errno"};
    // The writer's own member, its method and what that names, and the class itself.
    const std::string className = config.Id + "VO";
    // Built on each call, unlike the set above, because it depends on the configuration: for the
    // id Boat, a property named "BoatVO" would have the name of its own class, which C++ does not
    // allow for a member. The set only views className, which must outlive it.
    const std::set<std::string_view> kOwn{"Id", "Describe", "Fields", "fields", className};
    std::set<std::string_view> seen;
    for (const GameConfigProperty& property : config.ConfigProperties) {
        const std::string_view id = property.Id;
        if (!IsIdentifier(id)) {
            return fmt::format(
                "the property id \"{}\" must be letters, digits and underscores, and not begin with a digit", id);
        }
        // C++ reserves names with two underscores in a row anywhere and those that begin with an
        // underscore and a capital. So "a__b" and "_Speed" are refused, while "_speed" and a
        // single "_" pass.
        if (kReserved.contains(id) || id.find("__") != std::string_view::npos ||
            (id.size() > 1 && id[0] == '_' && id[1] >= 'A' && id[1] <= 'Z')) {
            return fmt::format("the property id \"{}\" is a word that C++ keeps for itself", id);
        }
        if (kOwn.contains(id)) {
            return fmt::format("the property id \"{}\" is taken by the value object {} itself", id, className);
        }
        // Case counts, as it does in C++, so "speed" and "Speed" may stand together. The set holds
        // views into the configuration's own ids, which stay in place during the loop.
        if (!seen.insert(id).second) {
            return fmt::format("the property id \"{}\" is given twice", id);
        }
    }
    return {};
}

}  // namespace tarnwick::tools
