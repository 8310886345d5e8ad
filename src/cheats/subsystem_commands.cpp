/*
 * Declares debugger commands and buttons on behalf of the build information, the content manager
 * and the version label. Each function fills the declarations object it is given and changes
 * nothing in the subsystem itself; that happens only when a command is run. Build values are
 * exposed as properties made from getter functions, while the other two parse their arguments and
 * pass the request on. Buttons hold a menu path and the command line to run, so a button's text
 * must match a command declared here.
 */
#include "cheats/subsystem_commands.h"

#include <functional>

#include "config/build/build_tooling.h"
#include "config/build/ui_version.h"
#include "config/build_info.h"
#include "content/library/content_manager.h"
#include "debugger/argument_parser.h"
#include "debugger/cli_declarations.h"
#include "engine/reflect/enum_names.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

using debugger::CLIGetPropertyAttribute;
using debugger::CLIMember;

// Wraps a getter as a text property. The getter is captured and called at each read, not at
// declaration, so the text follows the current value. The branch is chosen at compile time from
// the getter's return type; an enum value is shown by its name.
template <class Getter>
CLIMember Text(std::string name, Getter getter) {
    return CLIMember::Property<std::string>(std::move(name), [getter] {
        const auto value = getter();
        if constexpr (std::is_enum_v<decltype(value)>) {
            return EnumName(value);
        } else if constexpr (std::is_same_v<decltype(value), std::optional<std::string>>) {
            return value.value_or("");
        } else if constexpr (std::is_same_v<decltype(value), std::string>) {
            return value;
        } else {
            return debugger::detail::TextOf(value);
        }
    });
}

}  // namespace

void DeclareBuildInfoCommands(debugger::CLIDeclarations& declare) {
    // Ties together the command to type, the menu path of its button and the property that answers
    // it.
    struct Entry {
        const char* command;
        const char* button;
        CLIMember member;
    };
    const Entry entries[] = {
        {"app.Id", "App/Id", Text("AppId", &BuildInfo::AppId)},
        {"app.Name", "App/Name", Text("AppName", &BuildInfo::AppName)},
        {"app.ProductName", "App/ProductName", Text("AppProductName", &BuildInfo::AppProductName)},
        {"app.CompanyName", "App/CompanyName", Text("AppCompanyName", &BuildInfo::AppCompanyName)},
        {"app.EnvId", "App/Env Id", Text("AppEnvId", &BuildInfo::AppEnvId)},
        {"app.MilestoneId", "App/Milestone Id", Text("AppMilestoneId", &BuildInfo::AppMilestoneId)},
        {"app.versionid", "App/Version Id", Text("AppVersionId", &BuildInfo::AppVersionId)},
        {"app.buildid", "App/Build Id", Text("AppBuildId", &BuildInfo::AppBuildId)},
        {"app.versionbuildid", "App/Version Build Id", Text("AppVersionBuildId", &BuildInfo::AppVersionBuildId)},
        {"app.commitid", "App/Commit Id", Text("AppCommitId", &BuildInfo::AppCommitId)},
        {"app.branchid", "App/Branch Id", Text("AppBranchId", &BuildInfo::AppBranchId)},
        {"app.AppBuildConfiguration", "App/BuildConfiguration",
         Text("AppBuildConfiguration", &BuildInfo::AppBuildConfiguration)},
        {"app.AppMinimumVersionId", "App/AppMinimumVersionId",
         Text("AppMinimumVersionId", &BuildInfo::AppMinimumVersionId)},
        {"app.AppMinimumBuildId", "App/AppMinimumBuildId", Text("AppMinimumBuildId", &BuildInfo::AppMinimumBuildId)},
        {"app.AppMinimumVersionBuildId", "App/AppMinimumVersionBuildId",
         Text("AppMinimumVersionBuildId", &BuildInfo::AppMinimumVersionBuildId)},
        {"app.AppNeedsUpdate", "App/AppNeedsUpdate", Text("AppNeedsUpdate", &BuildInfo::AppNeedsUpdate)},
        {"app.appstoreid", "App/App Store Id", Text("AppStoreId", &BuildInfo::AppStoreId)},
        {"app.fulllabel", "App/Full Label", Text("AppFullLabel", &BuildInfo::AppFullLabel)},
        {"app.shortlabel", "App/Short Label", Text("AppShortLabel", &BuildInfo::AppShortLabel)},
        {"app.targetplatform", "App/Target Platform",
         Text("AppBuildTargetPlatform", &BuildInfo::AppBuildTargetPlatform)},
        {"app.targetplatformsubtarget", "App/Target Platform Subtarget",
         Text("AppBuildTargetPlatformSubtarget", &BuildInfo::AppBuildTargetPlatformSubtarget)},
        {"app.android.needsexpansionfiles", "App/Android/Needs Expansion Files",
         Text("AppAndroidNeedsAPKExpansionFiles", &BuildInfo::AppAndroidNeedsAPKExpansionFiles)},
        {"app.android.versioncode", "App/Android/Version Code",
         Text("AppAndroidBuildVersionCode", &BuildInfo::AppAndroidBuildVersionCode)},
        {"app.bundleid", "App/Bundle Id", Text("BundleBuildIdentifier", &BuildInfo::BundleBuildIdentifier)},
        {"app.game.build.Id", "App/Game Build Id", Text("BuildId", &BuildInfo::GameInfo::BuildId)},
        {"app.game.info.scene.load.Id", "App/Game Info/Scene Load Id",
         Text("SceneLoadId", &BuildInfo::GameInfo::SceneLoadId)},
    };
    // Each row yields two declarations that share the command name: "app.Id" becomes a property,
    // and the button "App/Id" runs "app.Id". A new build value therefore needs only a new row.
    for (const Entry& entry : entries) {
        declare.Property(CLIGetPropertyAttribute(entry.command), entry.member);
        declare.Button({entry.button, entry.command});
    }
}

void DeclareContentManagerCommands(debugger::CLIDeclarations& declare) {
    declare.Command(
        {"contentmanager.setloglevel", "Sets the global log level (0=all 1=trace, 2=debug, 3=warn, 4=error 5=none)"},
        [](const std::vector<std::string>& argv) {
            debugger::ArgumentParser parser;
            parser.AddArgument("level");
            parser.ParseArgs(argv);
            return ContentManager::SetLogLevelCommand(parser.GetVal<int>("level"));
        });
    // The position of a label is the level it stands for, in the order given by the help text
    // above. Level 3 gives the button "ContentManager/Logging/Warn", which runs
    // "contentmanager.setloglevel level=3". A label added or moved must be matched by the loop's
    // limit and the help text.
    const char* labels[] = {"All", "Trace", "Debug", "Warn", "Error", "None"};
    for (int level = 0; level < 6; ++level) {
        declare.Button({fmt::format("ContentManager/Logging/{}", labels[level]),
                        fmt::format("contentmanager.setloglevel level={}", level)});
    }
}

void DeclareVersionLabelCommands(debugger::CLIDeclarations& declare) {
    declare.Command({"app.gui.version", "Toggle the UIVersion [on/off]"}, [](const std::vector<std::string>& argv) {
        // The parser only checks the arguments here. Its flags are not read, and Toggle receives
        // the raw arguments and interprets them itself. Arguments that fail to parse end the
        // command with the parser's message before any label is looked for.
        debugger::ArgumentParser parser;
        parser.AddFlag("on");
        parser.AddFlag("off");
        if (!parser.ParseArgs(argv)) {
            return parser.ParseError();
        }
        // Inactive objects are searched too, so a label that has been deactivated can still be
        // found and switched on again.
        const Ref<UIVersion> label = FindComponent<UIVersion>(Inactive::Include);
        if (!label) {
            // The lambda declares no return type, so each return must have the same type; a bare
            // literal here would not compile beside the others.
            return std::string("There is no UIVersion to toggle");
        }
        return label->Toggle(argv);
    });
    // The button passes neither flag, so Toggle is called without "on" or "off".
    declare.Button({"App/GUI/Version/Toggle GUI", "app.gui.version"});
}

}  // namespace tarnwick
