#pragma once

namespace tarnwick::debugger {
class CLIDeclarations;
}

namespace tarnwick {

// The commands that other subsystems offer the debugger. They are declared here, where only debugging builds look,
// so that those subsystems carry nothing of the debugger.

/// The build's identity as read-only properties, "app.Id" to "app.game.info.scene.load.Id", each with a button.
void DeclareBuildInfoCommands(debugger::CLIDeclarations& declare);
/// "contentmanager.setloglevel level=N" and its six buttons.
void DeclareContentManagerCommands(debugger::CLIDeclarations& declare);
/// "app.gui.version [on|off]", which shows or hides the build label, and its button.
void DeclareVersionLabelCommands(debugger::CLIDeclarations& declare);

}  // namespace tarnwick
