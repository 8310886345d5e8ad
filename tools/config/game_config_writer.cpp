/*
 * Turns a configuration into two files: a C++ header with a struct of its properties, and a JSON
 * document. The public entry refuses ids and files that it may not use, keeps a copy of the
 * configuration, and lets one private step per file work from that copy. The header's text is
 * built by a class writer that only appends to one string, so the order of the calls is the order
 * of the lines. Both files reach the disk through the same function, which creates the folder when
 * needed.
 */
#include <cctype>

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "game_config_tools.h"

namespace tarnwick::tools {
namespace fs = std::filesystem;

namespace {

// The project's own layout rules apply to what the writer puts among its sources.
constexpr std::string_view kIndent = "    ";

struct CppType {
    std::string_view Name;
    std::string_view InitialValue;
};

// An empty initial value makes AddClassProperty leave out the initializer: an Int named Lives
// gives "int Lives = 0;", a String named Title gives "std::string Title;", which starts empty by
// itself.
CppType CppTypeOf(GameConfigPropertyType type) {
    switch (type) {
        case GameConfigPropertyType::Int: return {"int", "0"};
        case GameConfigPropertyType::Float: return {"float", "0"};
        case GameConfigPropertyType::Bool: return {"bool", "false"};
        case GameConfigPropertyType::String: break;
    }
    return {"std::string", ""};
}

}  // namespace

void GameConfigClassWriter::AddClassImports() {
    AddTextLine(IndentLevel::ClassNamespace, "#pragma once");
    AddEmptyLine();
    AddTextLine(IndentLevel::ClassNamespace, "#include <string>");
    AddEmptyLine();
    AddTextLine(IndentLevel::ClassNamespace, "#include \"engine/reflect/fields.h\"");
}

void GameConfigClassWriter::BeginClassNamespace() {
    AddTextLine(IndentLevel::ClassNamespace, "namespace tarnwick {");
    AddEmptyLine();
}

void GameConfigClassWriter::EndClassNamespace() {
    AddEmptyLine();
    AddTextLine(IndentLevel::ClassNamespace, "}  // namespace tarnwick");
}

void GameConfigClassWriter::BeginClass(std::string_view name, std::string_view configId) {
    AddTextLine(IndentLevel::ClassNamespace,
                fmt::format("/// The values of the game configuration \"{}\", as its loader fills them.", configId));
    AddTextLine(IndentLevel::ClassNamespace, fmt::format("struct {} {{", name));
}

void GameConfigClassWriter::EndClass() {
    AddTextLine(IndentLevel::ClassNamespace, "};");
}

void GameConfigClassWriter::AddClassProperty(std::string_view name, GameConfigPropertyType type) {
    const CppType cppType = CppTypeOf(type);
    AddClassProperty(name, cppType.Name, cppType.InitialValue);
}

void GameConfigClassWriter::AddClassProperty(std::string_view name, std::string_view typeName,
                                             std::string_view initialValue) {
    AddTextLine(IndentLevel::ClassName, initialValue.empty()
                                            ? fmt::format("{} {};", typeName, name)
                                            : fmt::format("{} {} = {};", typeName, name, initialValue));
}

// Each name is used twice, as the quoted key and as the member: "Lives" gives fields.Add("Lives",
// Lives);. A name without a member of the same spelling would yield a header that does not
// compile.
void GameConfigClassWriter::AddDescribe(const std::vector<std::string>& names) {
    AddTextLine(IndentLevel::ClassName, "void Describe(Fields& fields) {");
    for (const std::string& name : names) {
        AddTextLine(IndentLevel::ClassProperty, fmt::format("fields.Add(\"{0}\", {0});", name));
    }
    AddTextLine(IndentLevel::ClassName, "}");
}

void GameConfigClassWriter::AddEmptyLine() {
    _output += '\n';
}

void GameConfigClassWriter::AddTextLine(IndentLevel indent, std::string_view text) {
    AddText(indent, text);
    _output += '\n';
}

void GameConfigClassWriter::AddText(IndentLevel indent, std::string_view text) {
    // The enumerator's number is the count of indents, so the values 0, 1 and 2 give 0, 4 and 8
    // spaces; renumbering them would shift the written code.
    for (int level = 0; level < static_cast<int>(indent); ++level) {
        _output += kIndent;
    }
    _output += text;
}

GameConfigWriter::GameConfigWriter(const GameConfigPaths& paths) : _paths(paths), _gameConfigSettings(paths) {
    _gameConfigSettings.Load();
}

// All refusals come before the copy is taken and before either file is touched, so a refused
// configuration leaves the folders as they were. Property values and overrides are not tested
// here; that is the work of GameConfigValidator, which the caller runs beforehand.
void GameConfigWriter::Write(const GameConfig& gameConfig) {
    const auto refuse = [](std::string_view what, const std::string& id) {
        if (!IsIdentifier(id)) {
            throw std::invalid_argument(fmt::format("the {} \"{}\" cannot be written: it is no identifier", what, id));
        }
    };
    refuse("id", gameConfig.Id);
    if (const std::string problem = PropertyIdsProblem(gameConfig); !problem.empty()) {
        throw std::invalid_argument(fmt::format("the value object cannot be written: {}", problem));
    }
    if (const std::string problem = GameConfigReader(_paths).WritingProblem(gameConfig.Id); !problem.empty()) {
        throw std::invalid_argument(fmt::format("{} cannot be written: {}", gameConfig.Id, problem));
    }
    // Both steps below take no arguments and read this copy, so it has to be set first.
    _gameConfig = gameConfig;
    CreateClass();
    CreateJson();
}

void GameConfigWriter::CreateClass() const {
    GameConfigClassWriter writer;
    // Has to stay the first call, because the mark counts only as the first line of the file.
    writer.AddTextLine(GameConfigClassWriter::IndentLevel::ClassNamespace, kWrittenMark);
    writer.AddClassImports();
    writer.AddEmptyLine();
    writer.BeginClassNamespace();
    writer.BeginClass(_gameConfig.Id + "VO", _gameConfig.Id);
    writer.AddClassProperty("Id", GameConfigPropertyType::String);
    // Starts with the struct's own Id member, then grows in step with the members added in the
    // loop, so that Describe lists exactly what the struct declares.
    std::vector<std::string> names{"Id"};
    for (const GameConfigProperty& property : _gameConfig.ConfigProperties) {
        writer.AddClassProperty(property.Id, property.Type);
        names.push_back(property.Id);
    }
    writer.AddEmptyLine();
    writer.AddDescribe(names);
    writer.EndClass();
    writer.EndClassNamespace();
    const std::string file = ClassFileName(_gameConfig.Id);
    // WriteToFile appends the extension itself, so it is cut off here: "foo_bar_vo.h" is passed as
    // "foo_bar_vo" and ".h".
    WriteToFile(writer.GetOutput(), fs::path(file).stem().string(), ".h", _paths.ClassOutputFolder);
}

void GameConfigWriter::CreateJson() const {
    WriteToFile(TarnwickJsonAdapter().JsonEncode(_gameConfig) + '\n', _gameConfig.Id, ".json",
                _paths.GameConfigOutputFolder);
}

void GameConfigWriter::WriteToFile(std::string_view input, std::string_view filename, std::string_view extension,
                                   const fs::path& outputFolderPath) {
    // Tested before the folder is created, so a name with a separator or ".." can neither leave
    // the output folder nor cause one to be made.
    if (!IsPlainFileName(filename)) {
        throw std::invalid_argument(fmt::format("\"{}\" is no plain file name", filename));
    }
    fs::create_directories(outputFolderPath);
    Files::Write(outputFolderPath / (std::string(filename) + std::string(extension)), input);
}

std::string GameConfigWriter::ClassFileName(std::string_view configId) {
    std::string name;
    for (size_t i = 0; i < configId.size(); ++i) {
        // The character functions of <cctype> are undefined for negative values other than EOF,
        // which a plain char may hold; hence the casts to unsigned char.
        const auto letter = static_cast<unsigned char>(configId[i]);
        // A capital starts a word after a small letter or before one, but not at the very
        // beginning. "FooBar" becomes "foo_bar"; in "HTTPServer" only the S qualifies, as an "e"
        // follows it, which gives "http_server"; in "Level2B" the B has neither neighbour, which
        // gives "level2b".
        const bool wordStarts =
            i > 0 && std::isupper(letter) &&
            (std::islower(static_cast<unsigned char>(configId[i - 1])) ||
             (i + 1 < configId.size() && std::islower(static_cast<unsigned char>(configId[i + 1]))));
        if (wordStarts) {
            name += '_';
        }
        name += static_cast<char>(std::tolower(letter));
    }
    return name + "_vo.h";
}

}  // namespace tarnwick::tools
