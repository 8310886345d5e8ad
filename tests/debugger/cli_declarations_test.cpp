/*
 * Declares console commands over properties, described fields and a live object, then types
 * command lines and checks both the replies and the values behind them. A declaration takes effect
 * when the console is initialised, so it has to be added before that. The commands read and write
 * the fixture's own struct through captured accessors or a field table, which lets a test compare
 * the console's answer with the struct itself.
 */
#include "debugger/cli_declarations.h"

#include "debugger_fixture.h"
#include "engine/reflect/fields.h"

namespace tarnwick::debugger {
namespace {

using testing::ElementsAre;

struct Tunables {
    int Lives = 3;
    bool Sound = true;
    float Speed = 1.5F;
    std::string Title = "Tarnwick";

    void Describe(Fields& fields) {
        fields.Add("Lives", Lives);
        fields.Add("Sound", Sound);
        fields.Add("Speed", Speed);
    }
};

class CliDeclarationsTest : public DebuggerTest {
protected:
    // Clears the messages after initialising, so that a test sees only the output of its own
    // commands.
    void Declare(const CLITypes::Declare& declare) {
        CLITypes::Add("Tunables", declare);
        CLI::Init();
        messages.clear();
    }

    Tunables tunables;
};

TEST_F(CliDeclarationsTest, PropertiesGetReadAndWriteCommands) {
    Declare([this](CLIDeclarations& declare) {
        // The four texts are the get command, the set command and the help of each. The empty help
        // for reading is replaced by a default sentence, while the one for writing is kept. Typed
        // commands are found in any letter case.
        declare.Property(
            {"game.lives", "game.setlives", "", "Sets the lives."},
            CLIMember::Property<int>(
                "Lives", [this] { return tunables.Lives; }, [this](int lives) { tunables.Lives = lives; }));
        declare.Property(CLIGetPropertyAttribute("app.versionid"),
                         CLIMember::Property<std::string>("AppVersionId", [] { return std::string("1.4.0"); }));
    });
    EXPECT_THAT(Output("game.lives"), ElementsAre("Lives -> 3"));
    EXPECT_THAT(Output("game.setLives 7"), ElementsAre("Set value of 'Lives' to '7'"));
    EXPECT_EQ(tunables.Lives, 7);
    // A word that is no int and a value left out get the same answer, and neither may change the 7
    // set before.
    EXPECT_THAT(Output("game.setlives seven"), ElementsAre("Argument at pos 1 is not a int."));
    EXPECT_THAT(Output("game.setlives"), ElementsAre("Argument at pos 1 is not a int."));
    EXPECT_EQ(tunables.Lives, 7);
    EXPECT_THAT(Output("APP.VERSIONID"), ElementsAre("AppVersionId -> 1.4.0"));
    EXPECT_THAT(Run("app.versionid help"),
                ElementsAre("in|app.versionid help",
                            "info|Help for 'app.versionid' command \n\n\tPrints out the value of AppVersionId\n"));
    EXPECT_EQ(CLI::Find("game.setlives")->Help, "Sets the lives.");
    EXPECT_EQ(CLI::Find("game.lives")->Help, "Prints out the value of Lives");
}

// The value starts as true, so the bare command gives False. A word that is no bool toggles like
// no word at all, which brings back True, and FALSE then ends at False.
TEST_F(CliDeclarationsTest, BoolSettersToggleWithoutAValue) {
    Declare([this](CLIDeclarations& declare) {
        declare.Property(CLISetPropertyAttribute("game.sound"),
                         CLIMember::Property<bool>(
                             "Sound", [this] { return tunables.Sound; }, [this](bool on) { tunables.Sound = on; }));
    });
    EXPECT_THAT(Output("game.sound"), ElementsAre("Toggled 'Sound' to False"));
    EXPECT_THAT(Output("game.sound maybe"), ElementsAre("Toggled 'Sound' to True"));
    EXPECT_THAT(Output("game.sound FALSE"), ElementsAre("Toggled 'Sound' to False"));
    EXPECT_FALSE(tunables.Sound);
    EXPECT_EQ(CLI::Find("game.sound")->Help, "Sets the value of Sound");
}

TEST_F(CliDeclarationsTest, FieldsOfADescribeTableWorkTheSameWay) {
    // The table is bound to the fixture's struct, not to a copy of it, so a value set by command
    // shows up in the struct. It is shared with the members made from it.
    auto fields = std::make_shared<Fields>(Fields::Of(tunables));
    Declare([&](CLIDeclarations& declare) {
        declare.Property({"game.speed", "game.setspeed", "", ""}, CLIMember::FromField(fields, "Speed"));
        declare.Property(CLISetPropertyAttribute("game.sound"), CLIMember::FromField(fields, "Sound"));
    });
    EXPECT_THAT(Output("game.speed"), ElementsAre("Speed -> 1.5"));
    EXPECT_THAT(Output("game.setspeed 2.25"), ElementsAre("Set value of 'Speed' to '2.25'"));
    EXPECT_FLOAT_EQ(tunables.Speed, 2.25F);
    EXPECT_THAT(Output("game.setspeed fast"), ElementsAre("Argument at pos 1 is not a float."));
    EXPECT_THAT(Output("game.sound"), ElementsAre("Toggled 'Sound' to False"));
    EXPECT_FALSE(tunables.Sound);
}

TEST_F(CliDeclarationsTest, MalformedDeclarationsRegisterNothing) {
    // Adds the declarations directly, because the fixture's helper would clear the very messages
    // that are checked here. Each bad property costs one error and leaves no command behind: equal
    // names for get and set, a set command without a setter, and a get command without a getter.
    CLITypes::Add("Broken", [this](CLIDeclarations& declare) {
        declare.Property({"same", "same", "", ""},
                         CLIMember::Property<int>("Lives", [this] { return tunables.Lives; }));
        declare.Property(CLISetPropertyAttribute("readonly"),
                         CLIMember::Property<int>("Lives", [this] { return tunables.Lives; }));
        declare.Property(CLIGetPropertyAttribute("writeonly"),
                         CLIMember::Property<int>("Lives", {}, [this](int lives) { tunables.Lives = lives; }));
    });
    CLI::Init();
    EXPECT_THAT(CLI::Commands(), testing::IsEmpty());
    EXPECT_THAT(messages, ElementsAre("error|[CLI] A command cannot have the same invocation for the get and set "
                                      "commands. SKIPPING",
                                      "error|[CLI] Property 'Lives' cannot be written to",
                                      "error|[CLI] Property 'Lives' cannot be read"));
}

/// An object whose instance commands go with it.
struct Lamp {
    bool lit = false;

    void DeclareCommands(CLIDeclarations& declare) {
        // The handler captures this object's address, so the commands have to be unregistered
        // before the object goes away.
        declare.Command({"lamp.switch", "Switches the lamp."}, [this](const std::vector<std::string>&) {
            lit = !lit;
            return std::string(lit ? "on" : "off");
        });
    }
};

// Registering takes the object and unregistering its address. Afterwards the command can no longer
// be found, while the lamp itself still exists.
TEST_F(CliDeclarationsTest, InstanceCommandsBelongToTheirObject) {
    Lamp lamp;
    RegisterObjectCLICommands(lamp);
    EXPECT_THAT(Output("lamp.switch"), ElementsAre("on"));
    UnregisterObjectCLICommands(&lamp);
    EXPECT_EQ(CLI::Find("lamp.switch"), nullptr);
}

}  // namespace
}  // namespace tarnwick::debugger
