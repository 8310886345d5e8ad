/*
 * Runs one subcommand of the command line against a checkout and turns its outcome into an exit
 * code, 0 for success and 1 for a failure. Parsing fills local variables, the name of the chosen
 * subcommand picks the function, and that function works through the reader, validator and writer.
 * Results go to standard output and problems to standard error, so a list of names can be piped on
 * without messages mixed in. Exceptions that a command does not handle itself end in the catch at
 * the bottom.
 */
#include <CLI/CLI.hpp>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/json/tarnwick_json_adapter.h"
#include "game_config_tools.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnwick;
using namespace tarnwick::tools;

/// Judges one configuration and says what is wrong with it.
bool Judge(const std::string& name, GameConfig* config) {
    // The validator blanks placeholders in the configuration it is given, which is why the
    // parameter is a pointer to a mutable object.
    GameConfigValidator validator(config);
    if (validator.Validate()) {
        std::cout << name << ": valid\n";
        return true;
    }
    std::cerr << name << ": " << validator.Problem() << '\n';
    return false;
}

/// Tells of each file that could not be read; answers whether there were none.
bool Tell(const std::vector<GameConfigReader::UnreadableFile>& unreadable) {
    for (const auto& [file, problem] : unreadable) {
        std::cerr << file.string() << ": " << problem << '\n';
    }
    return unreadable.empty();
}

int List(const GameConfigPaths& paths) {
    std::vector<GameConfigReader::UnreadableFile> unreadable;
    for (const std::string& name : GameConfigReader(paths).FindGameConfigNames(&unreadable)) {
        std::cout << name << '\n';
    }
    // The readable names have been printed by now; a single unreadable file still makes the exit
    // code 1.
    return Tell(unreadable) ? 0 : 1;
}

int Validate(const GameConfigPaths& paths, std::vector<std::string> names) {
    const GameConfigReader reader(paths);
    bool valid = true;
    // Without names, the documents found in the checkout take their place, and files that could
    // not be read count as failures. If there are neither, the loop has nothing to do and the
    // result is success.
    if (names.empty()) {
        std::vector<GameConfigReader::UnreadableFile> unreadable;
        names = reader.FindGameConfigNames(&unreadable);
        valid = Tell(unreadable);
    }
    for (const std::string& name : names) {
        std::shared_ptr<GameConfig> config;
        try {
            config = reader.Load(name);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            valid = false;
            // One configuration that fails to load does not end the run; the remaining names are
            // still checked.
            continue;
        }
        if (!config) {
            std::cerr << name << ": there is no such configuration\n";
        }
        // The order of the operands matters: a missing configuration is never dereferenced, and
        // "valid" comes last so that Judge still runs and reports after an earlier failure. Put
        // first, a false value would skip the judging of the names that follow.
        valid = config && Judge(name, config.get()) && valid;
    }
    return valid ? 0 : 1;
}

int Write(const GameConfigPaths& paths, const fs::path& source) {
    std::ifstream file(source);
    if (!file) {
        std::cerr << source.string() << ": cannot be read\n";
        return 1;
    }
    std::stringstream text;
    // An empty source file sets the stream's fail bit here, yet str() still gives an empty text,
    // which is left to the decoder to refuse.
    text << file.rdbuf();
    GameConfig config;
    try {
        config = GameConfigHelper::DecodeConfig(text.str());
    } catch (const JsonError& error) {
        std::cerr << source.string() << ": " << error.what() << '\n';
        return 1;
    }
    // Judges the very object that is written below, so the document is saved with its placeholders
    // already blanked.
    if (!Judge(source.string(), &config)) {
        return 1;
    }
    GameConfigWriter(paths).Write(config);
    return 0;
}

int Delete(const GameConfigPaths& paths, const std::string& name) {
    const GameConfigReader reader(paths);
    // Asked separately because Delete answers only yes or no and could not tell the user the
    // reason.
    if (const std::string problem = reader.DeletionProblem(name); !problem.empty()) {
        std::cerr << name << ": " << problem << "; nothing was deleted\n";
        return 1;
    }
    if (!reader.Delete(name)) {
        std::cerr << name << ": its document or its value object could not be deleted\n";
        return 1;
    }
    return 0;
}

}  // namespace

/// Lists, checks, writes and deletes the game configurations of a checkout.
int main(int argc, char** argv) {
    CLI::App app("Authors the game configurations: their documents and their value objects.", "tarnwick-config");
    std::string project = ".";
    app.add_option("--project", project, "The checkout to work in")->check(CLI::ExistingDirectory);
    // Exactly one subcommand must be given; the call to front() further down relies on this.
    app.require_subcommand(1);
    app.add_subcommand("list", "Names every configuration");
    std::vector<std::string> names;
    app.add_subcommand("validate", "Checks configurations against the authoring rules; all without names")
        ->add_option("names", names, "Configurations to check");
    std::string source;
    app.add_subcommand("write", "Checks a configuration, then writes its document and its value object")
        ->add_option("file", source, "The configuration's JSON")
        ->required();
    std::string name;
    app.add_subcommand("delete", "Removes a configuration's document and its value object")
        ->add_option("name", name, "The configuration")
        ->required();
    // On a parse error, and also for --help, this macro prints the text and returns from main, so
    // nothing below runs.
    CLI11_PARSE(app, argc, argv);

    try {
        const GameConfigPaths paths{fs::path(project)};
        const std::string command = app.get_subcommands().front()->get_name();
        if (command == "list") {
            return List(paths);
        }
        if (command == "validate") {
            return Validate(paths, names);
        }
        if (command == "write") {
            return Write(paths, source);
        }
        // The only subcommand left once the three names above are ruled out; a newly added one
        // needs its own test before this line, or it would delete.
        return Delete(paths, name);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
