#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwick::debugger {

/// The owner of a group of commands, which are removed together. Any object's address will do.
using CommandOwner = const void*;

/// The debugger's command registry and interpreter. The registry belongs to the run: it accepts commands whether or
/// not a `Debugger` is alive.
///
/// A line is commands separated by ";". A command is words separated by single blanks; its first word is the name,
/// matched in any letter case, and a second word "help" shows the command's help instead of running it.
class CLI {
public:
    /// Takes the words of one command, the name first and in lower case, and answers a text, empty for none.
    using CommandDelegate = std::function<std::string(const std::vector<std::string>& argv)>;

    struct CommandInfo {
        std::string Command;  ///< In lower case.
        std::string Help;     ///< Lines separated by "\n"; may be empty.
        CommandDelegate Function;
        CommandOwner ObjRef = nullptr;

        /// The first line of the help.
        std::string HelpShort() const;
    };

    static constexpr std::string_view _kLoggerName = "CLI";

    /// Registers the commands and properties that the types declared (see `cli_declarations.h`). Once per wake of a
    /// debugger.
    static void Init();
    /// Registers every declared static command and property.
    static void RegisterStaticCLIAttributes();

    /// Adds a command, or replaces the one of that name.
    static void RegisterCommand(std::string_view command, CommandDelegate function, std::string_view help,
                                CommandOwner objRef = nullptr);
    static void UnregisterCommand(std::string_view command);
    /// Removes every command registered with this owner.
    static void UnregisterObjectCommands(CommandOwner objRef);

    /// Runs a line. A command's exception ends the line and reaches the caller.
    static void Execute(std::string_view arguments);

    /// "help [PREFIX]": lists the commands, or those whose names begin with the prefix.
    static std::string CommandHelp(const std::vector<std::string>& argv);

    /// Every registered name, in the order of registration.
    static std::vector<std::string> Commands();
    /// Null if no command has that name, in any letter case.
    static const CommandInfo* Find(std::string_view command);

    /// How a line falls into commands and a command into words.
    static std::vector<std::string> SplitCommands(std::string_view line);
    static std::vector<std::string> SplitWords(std::string_view command);

private:
    static void ExecuteInternal(std::string_view part);
};

/// The registry's former entry points, kept for code written against them.
struct CommandLine {
    [[deprecated("Use CLI::RegisterCommand")]] static void RegisterCommand(std::string_view command,
                                                                           CLI::CommandDelegate function,
                                                                           std::string_view help) {
        CLI::RegisterCommand(command, std::move(function), help);
    }
    [[deprecated("Use CLI::UnregisterCommand")]] static void UnregisterCommand(std::string_view command) {
        CLI::UnregisterCommand(command);
    }
};

/// What Tab makes of a typed line: the last ";"-separated piece is completed from the command names.
struct Completion {
    /// The new line, or the old one when nothing could be added.
    std::string Text;
    /// The names that begin with the piece, in the order given.
    std::vector<std::string> Candidates;
    /// Whether the line grew.
    bool Completed = false;
};
Completion CompleteCommand(const std::vector<std::string>& commands, std::string_view input);

/// What a console or a button window runs its lines through.
class ICommandLine {
public:
    virtual ~ICommandLine() = default;

    virtual const std::vector<std::string>& History() const = 0;
    virtual std::vector<std::string> Commands() const = 0;
    virtual void Execute(std::string_view arguments) = 0;
};

/// Keeps the history of executed lines, which every command line of the run shares.
class CommandLineBase : public ICommandLine {
public:
    static constexpr std::size_t kMaxHistoryEntries = 100;

    const std::vector<std::string>& History() const final;
    std::vector<std::string> Commands() const override { return CLI::Commands(); }
    /// Ignores an empty line; records the line unless it repeats the last one; then runs it.
    void Execute(std::string_view arguments) final;

protected:
    virtual void OnExecute(std::string_view arguments) = 0;
};

/// Runs its lines in this process.
class LocalCommandLine : public CommandLineBase {
protected:
    void OnExecute(std::string_view arguments) override { CLI::Execute(arguments); }
};

}  // namespace tarnwick::debugger
