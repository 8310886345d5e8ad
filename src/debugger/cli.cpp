#include "debugger/cli.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/extensions/string_extensions.h"
#include "debugger/cli_declarations.h"
#include "debugger/console.h"
#include "debugger/debugger_logging.h"
#include "engine/engine.h"
#include "engine/reflect/ordered_map.h"
#include "engine/text/unicode.h"

namespace tarnwick::debugger {
namespace {

struct Registry {
    OrderedMap<std::string, CLI::CommandInfo> commands;
    std::vector<std::pair<CommandOwner, std::vector<std::string>>> _registeredCommandObjRefs;
    std::vector<std::string> history;

    std::vector<std::string>* NamesOf(CommandOwner owner) {
        const auto found = std::ranges::find(_registeredCommandObjRefs, owner,
                                             &decltype(_registeredCommandObjRefs)::value_type::first);
        return found == _registeredCommandObjRefs.end() ? nullptr : &found->second;
    }
    void Forget(CommandOwner owner, const std::string& name) {
        if (auto* names = owner ? NamesOf(owner) : nullptr) {
            if (const auto found = std::ranges::find(*names, name); found != names->end()) {
                names->erase(found);
            }
        }
    }
};

Registry& TheRegistry() {
    return Engine::Get<Registry>();
}

}  // namespace

std::string CLI::CommandInfo::HelpShort() const {
    return Help.substr(0, Help.find('\n'));
}

void CLI::Init() {
    RegisterStaticCLIAttributes();
}

void CLI::RegisterStaticCLIAttributes() {
    for (const auto& [typeName, declare] : CLITypes::All()) {
        CLIDeclarations declarations(typeName, nullptr);
        declare(declarations);
        declarations.RegisterCLIPropertyAttributesInType();
        declarations.RegisterCLICommandAttributesInType();
    }
}

void CLI::RegisterCommand(std::string_view command, CommandDelegate function, std::string_view help,
                          CommandOwner objRef) {
    if (command.empty()) {
        DebuggerLogging::LogWarn(_kLoggerName, "Attempting to register a NULL command");
        return;
    }
    Registry& registry = TheRegistry();
    std::string name = Unicode::ToLower(command);
    CommandInfo info{name, std::string(help), std::move(function), objRef};
    if (CommandInfo* known = registry.commands.Find(name)) {
        DebuggerLogging::LogWarn(_kLoggerName,
                                 fmt::format("There is already a command '{}' registered. Updating it.", name));
        registry.Forget(known->ObjRef, name);
        *known = std::move(info);
    } else {
        registry.commands.insert_or_assign(name, std::move(info));
    }
    if (objRef) {
        if (auto* names = registry.NamesOf(objRef)) {
            names->push_back(name);
        } else {
            registry._registeredCommandObjRefs.push_back({objRef, {name}});
        }
    }
}

void CLI::UnregisterCommand(std::string_view command) {
    if (command.empty()) {
        return;
    }
    Registry& registry = TheRegistry();
    const std::string name = Unicode::ToLower(command);
    if (const CommandInfo* known = registry.commands.Find(name)) {
        registry.Forget(known->ObjRef, name);
        registry.commands.erase(name);
    } else {
        DebuggerLogging::LogWarn(_kLoggerName,
                                 fmt::format("There was no command '{}' registered, could not unregister", name));
    }
}

void CLI::UnregisterObjectCommands(CommandOwner objRef) {
    Registry& registry = TheRegistry();
    auto* known = registry.NamesOf(objRef);
    if (!known) {
        return;
    }
    const std::vector<std::string> names = *known;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        UnregisterCommand(*name);
    }
    std::erase_if(registry._registeredCommandObjRefs, [&](const auto& entry) { return entry.first == objRef; });
}

void CLI::Execute(std::string_view arguments) {
    // Lines that other threads logged come first, so that the console keeps the order of events.
    VendricConsoleAppender::Flush();
    for (const std::string& part : SplitCommands(arguments)) {
        ExecuteInternal(part);
    }
}

void CLI::ExecuteInternal(std::string_view part) {
    if (part.empty()) {
        return;
    }
    std::vector<std::string> argv = SplitWords(part);
    argv[0] = Unicode::ToLower(argv[0]);
    DebuggerLogging::LogCmdIn(_kLoggerName, part);
    const CommandInfo* info = TheRegistry().commands.Find(argv[0]);
    if (!info) {
        DebuggerLogging::LogWarn(_kLoggerName, fmt::format("The command '{}' has not been registered", argv[0]));
        return;
    }
    if (argv.size() >= 2 && argv[1] == "help") {
        DebuggerLogging::LogInfo(_kLoggerName, fmt::format("Help for '{}' command \n\n\t{}\n", info->Command,
                                                           StringExtensions::ReplaceAll(info->Help, "\n", "\n\t")));
        return;
    }
    // A copy: the command may unregister itself.
    const CommandDelegate function = info->Function;
    const std::string output = function ? function(argv) : std::string();
    if (!output.empty()) {
        for (const std::string& line : StringExtensions::Split(output, "\n")) {
            DebuggerLogging::LogCmdOut(_kLoggerName, line);
        }
    }
}

std::string CLI::CommandHelp(const std::vector<std::string>& argv) {
    const std::string* filter = argv.size() > 1 ? &argv[1] : nullptr;
    std::vector<std::string> names = Commands();
    std::ranges::sort(names);
    DebuggerLogging::LogCmdOut(_kLoggerName, "Listing commands.");
    for (const std::string& name : names) {
        if (filter && !name.starts_with(*filter)) {
            continue;
        }
        const std::string help = Find(name)->HelpShort();
        if (help.empty()) {
            DebuggerLogging::LogCmdOut(_kLoggerName, fmt::format("  {}", name));
        } else {
            DebuggerLogging::LogCmdOut(_kLoggerName, fmt::format("  {:.<30} {}", name + " ", help));
        }
    }
    return {};
}

std::vector<std::string> CLI::Commands() {
    std::vector<std::string> names;
    for (const auto& [name, info] : TheRegistry().commands) {
        names.push_back(name);
    }
    return names;
}

const CLI::CommandInfo* CLI::Find(std::string_view command) {
    return TheRegistry().commands.Find(Unicode::ToLower(command));
}

std::vector<std::string> CLI::SplitCommands(std::string_view line) {
    std::vector<std::string> parts = StringExtensions::Split(line, ";");
    std::erase_if(parts, [](const std::string& part) { return part.empty(); });
    return parts;
}

std::vector<std::string> CLI::SplitWords(std::string_view command) {
    return StringExtensions::Split(command, " ");
}

Completion CompleteCommand(const std::vector<std::string>& commands, std::string_view input) {
    const auto split = input.rfind(';');
    const std::string_view front = split == input.npos ? std::string_view() : input.substr(0, split + 1);
    const std::string_view word = input.substr(front.size());
    Completion completion{std::string(input), {}, false};
    for (const std::string& name : commands) {
        if (name.starts_with(word)) {
            completion.Candidates.push_back(name);
        }
    }
    if (completion.Candidates.empty()) {
        return completion;
    }
    std::string common = completion.Candidates.front();
    for (const std::string& candidate : completion.Candidates) {
        std::size_t length = word.size();
        while (length < common.size() && length < candidate.size() && common[length] == candidate[length]) {
            ++length;
        }
        common.resize(length);
    }
    if (completion.Candidates.size() == 1 || common.size() > word.size()) {
        completion.Text = std::string(front) + common;
        completion.Completed = true;
    }
    return completion;
}

const std::vector<std::string>& CommandLineBase::History() const {
    return TheRegistry().history;
}

void CommandLineBase::Execute(std::string_view arguments) {
    if (arguments.empty()) {
        return;
    }
    std::vector<std::string>& history = TheRegistry().history;
    if (history.empty() || history.back() != arguments) {
        if (history.size() >= kMaxHistoryEntries) {
            history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(kMaxHistoryEntries - 1));
        }
        history.emplace_back(arguments);
    }
    OnExecute(arguments);
}

}  // namespace tarnwick::debugger
