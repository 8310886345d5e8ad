/*
 * Exercises the debugger's command line: splitting a line into commands and words, running them,
 * help, registration, history and completion. CliTest registers "echo" on construction, and its
 * handler records the words it gets in a list the tests read. What the user would see comes
 * through DebuggerTest, whose sink collects messages as "kind|text" lines. Run empties that list
 * before it executes a line, so its result covers that line alone; a test that calls CLI directly
 * sees whatever has gathered since construction unless it clears the list itself.
 */
#include "debugger/cli.h"

#include "debugger_fixture.h"

namespace tarnwick::debugger {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Registers "echo", which answers its words after the name, each in brackets, one a line.
class CliTest : public DebuggerTest {
protected:
    CliTest() {
        // The handler captures this fixture, so it must not run once the fixture is gone.
        CLI::RegisterCommand(
            "echo",
            [this](const std::vector<std::string>& argv) {
                calls.push_back(argv);
                std::string text;
                // Word 0 is the command's name. The line break goes before a word, not after it,
                // so "One", "" and "two" give "[One]", "[]" and "[two]" with no empty line at the
                // end.
                for (std::size_t index = 1; index < argv.size(); ++index) {
                    text += (index > 1 ? "\n[" : "[") + argv[index] + "]";
                }
                return text;
            },
            "Repeats its words.\nOne a line.");
    }

    // One entry for each run of "echo", name included; it stays empty when a line is answered
    // without running the handler.
    std::vector<std::vector<std::string>> calls;
};

TEST(CliSyntax, SplitsLinesAtEverySemicolonAndCommandsAtEveryBlank) {
    struct Case {
        std::string line;
        std::vector<std::string> commands;
    };
    // Empty pieces are dropped, but blanks around a piece stay, and quotes do not protect a
    // semicolon.
    const Case cases[] = {
        {"a;b", {"a", "b"}},
        {"a;;b;", {"a", "b"}},
        {"a; b", {"a", " b"}},
        {"say \"x;y\"", {"say \"x", "y\""}},
        {"", {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(CLI::SplitCommands(each.line), each.commands) << each.line;
    }
    struct Words {
        std::string command;
        std::vector<std::string> words;
    };
    // Unlike commands, empty words are kept: two blanks in a row give an empty word between them,
    // and a leading or trailing blank gives one at that end. A tab does not split.
    const Words words[] = {
        {"fps.gui show", {"fps.gui", "show"}}, {"set  5", {"set", "", "5"}}, {" lead", {"", "lead"}},
        {"tab\there", {"tab\there"}},          {"end ", {"end", ""}},
    };
    for (const Words& each : words) {
        EXPECT_EQ(CLI::SplitWords(each.command), each.words) << each.command;
    }
}

TEST_F(CliTest, RunsEachCommandWithItsNameInLowerCaseAndItsWordsAsTyped) {
    // The input is shown as typed, while the handler gets the name in lower case. The second
    // command is shown after the output of the first, as they run in turn.
    EXPECT_THAT(Run("ECHO One  two;echo THREE"),
                ElementsAre("in|ECHO One  two", "out|[One]", "out|[]", "out|[two]", "in|echo THREE", "out|[THREE]"));
    EXPECT_THAT(calls, ElementsAre(ElementsAre("echo", "One", "", "two"), ElementsAre("echo", "THREE")));
}

TEST_F(CliTest, AnUnknownNameOnlyWarnsAndALeadingBlankMakesAnEmptyName) {
    // The blank after the semicolon stays with the second command, so its first word is empty and
    // "echo" is merely its second.
    EXPECT_THAT(Run("echo a; echo b"),
                ElementsAre("in|echo a", "out|[a]", "in| echo b", "warn|The command '' has not been registered"));
    EXPECT_THAT(Run("Nothing"), ElementsAre("in|Nothing", "warn|The command 'nothing' has not been registered"));
}

TEST_F(CliTest, HelpAsSecondWordShowsTheHelpInsteadOfRunning) {
    EXPECT_THAT(Run("echo help"),
                ElementsAre("in|echo help", "info|Help for 'echo' command \n\n\tRepeats its words.\n\tOne a line.\n"));
    EXPECT_THAT(calls, IsEmpty());
    // The help word counts in lower case; "HELP" reaches the handler as an ordinary word.
    EXPECT_THAT(Output("echo HELP"), ElementsAre("[HELP]"));
}

TEST_F(CliTest, HelpListsSortedNamesWithTheirFirstLineAndFiltersByPrefix) {
    CLI::RegisterCommand("help", &CLI::CommandHelp, "Lists all registered commands.");
    CLI::RegisterCommand("app.versionid", nullptr, "");
    CLI::RegisterCommand("app.a.very.long.command.name.indeed", nullptr, "Long.");
    // Short names are padded with dots, a name too long for the column is followed by two blanks,
    // and an empty help leaves the bare name. Of echo's two help lines the first is shown.
    EXPECT_THAT(Output("HELP"), ElementsAre("Listing commands.", "  app.a.very.long.command.name.indeed  Long.",
                                            "  app.versionid", "  echo ......................... Repeats its words.",
                                            "  help ......................... Lists all registered commands."));
    EXPECT_THAT(Output("help app.v"), ElementsAre("Listing commands.", "  app.versionid"));
    // The prefix is compared by case, so "App." matches none of the lower-case names and the
    // heading stands alone.
    EXPECT_THAT(Output("help App."), ElementsAre("Listing commands."));
}

TEST_F(CliTest, ReplacingANameMovesItToItsNewOwner) {
    int first = 0;
    int second = 0;
    // The two ints matter for their addresses, which tell one owner from the other.
    CLI::RegisterCommand("perf.callGC", nullptr, "", &first);
    CLI::RegisterCommand("other", nullptr, "", &first);
    // Names are the same whatever their case, so this replaces the first entry and hands it to the
    // second owner. Removing the first owner's commands then takes "other" but leaves this one.
    CLI::RegisterCommand("PERF.CALLGC", nullptr, "again", &second);
    EXPECT_THAT(messages, ElementsAre("warn|There is already a command 'perf.callgc' registered. Updating it."));
    EXPECT_EQ(CLI::Find("Perf.CallGc")->Help, "again");
    CLI::UnregisterObjectCommands(&first);
    EXPECT_THAT(CLI::Commands(), ElementsAre("echo", "perf.callgc"));
    CLI::UnregisterObjectCommands(&second);
    EXPECT_THAT(CLI::Commands(), ElementsAre("echo"));
}

TEST_F(CliTest, UnregisteringRemovesOwnerlessCommandsAndWarnsForUnknownOnes) {
    CLI::UnregisterCommand("ECHO");
    EXPECT_EQ(CLI::Find("echo"), nullptr);
    CLI::UnregisterCommand("echo");
    EXPECT_THAT(messages, ElementsAre("warn|There was no command 'echo' registered, could not unregister"));
    // These calls do not go through Run, so the earlier warning has to be cleared by hand.
    messages.clear();
    CLI::RegisterCommand("echo", nullptr, "");
    // An empty name is refused with a warning, whereas the null handler on the line before is
    // accepted silently, "echo" being free again.
    CLI::RegisterCommand("", nullptr, "");
    EXPECT_THAT(messages, ElementsAre("warn|Attempting to register a NULL command"));

    // The former entry points do the same.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
    CommandLine::RegisterCommand(
        "old", [](const std::vector<std::string>&) { return std::string("still here"); }, "");
    EXPECT_THAT(Output("OLD"), ElementsAre("still here"));
    CommandLine::UnregisterCommand("old");
#pragma clang diagnostic pop
    EXPECT_EQ(CLI::Find("old"), nullptr);
}

TEST_F(CliTest, ACommandMayUnregisterItselfWhileItRuns) {
    CLI::RegisterCommand(
        "once",
        [](const std::vector<std::string>&) {
            // The entry goes while its own handler is running, yet the answer must still come out.
            // The second "once" then finds no command; Output drops its warning, which leaves one
            // line.
            CLI::UnregisterCommand("once");
            return std::string("gone");
        },
        "");
    EXPECT_THAT(Output("once;once"), ElementsAre("gone"));
}

TEST_F(CliTest, TheHistoryIsSharedSkipsRepeatsAndKeepsTheLast100) {
    LocalCommandLine console;
    LocalCommandLine buttons;
    console.Execute("echo 1");
    // A repeat from the other console is left out of the shared history but still runs, hence two
    // calls for one entry.
    buttons.Execute("echo 1");
    buttons.Execute("");
    EXPECT_THAT(console.History(), ElementsAre("echo 1"));
    EXPECT_EQ(calls.size(), 2U);
    // With "echo 1" this makes 101 different lines, one more than is kept, so the oldest drops out
    // and "echo 2" leads.
    for (int line = 2; line <= 101; ++line) {
        console.Execute(fmt::format("echo {}", line));
    }
    EXPECT_EQ(buttons.History().size(), 100U);
    EXPECT_EQ(buttons.History().front(), "echo 2");
    EXPECT_EQ(buttons.History().back(), "echo 101");
}

TEST(CliCompletion, CompletesTheLastPieceToTheLongestCommonBeginning) {
    const std::vector<std::string> names = {"fps.gui", "fps.graph", "help", "module.list"};
    struct Case {
        std::string input;
        std::string text;
        bool completed;
    };
    // What stands before the last semicolon is left untouched. "fps.g" is already all that
    // "fps.gui" and "fps.graph" share, so nothing is added and Completed stays false.
    const Case cases[] = {
        {"fp", "fps.g", true},        {"fps.g", "fps.g", false}, {"help;fps.gu", "help;fps.gui", true},
        {"mod", "module.list", true}, {"x", "x", false},         {"", "", false},
    };
    for (const Case& each : cases) {
        const Completion completion = CompleteCommand(names, each.input);
        EXPECT_EQ(completion.Text, each.text) << each.input;
        EXPECT_EQ(completion.Completed, each.completed) << each.input;
    }
    // Candidates come in the order of the given names, not sorted.
    EXPECT_THAT(CompleteCommand(names, "fps.g").Candidates, ElementsAre("fps.gui", "fps.graph"));
}

}  // namespace
}  // namespace tarnwick::debugger
