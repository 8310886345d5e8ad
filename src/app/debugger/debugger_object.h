#pragma once

namespace tarnwick {

/// Adds the debugger's object to the first scene: the host, its modules, the console, the button window, the
/// inspector's windows and the bundle overlay. Scenes are shared by every build, and only the debugging builds carry
/// a debugger, so code rather than the scene adds it, with the mark that would strip it cleared.
void AddDebuggerToFirstScene();

}  // namespace tarnwick
