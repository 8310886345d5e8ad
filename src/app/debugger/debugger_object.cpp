/*
 * Builds the debugger's scene object in code: it creates the object inactive, sets up the host,
 * adds the remaining components and activates it last.
 */
#include "app/debugger/debugger_object.h"

#include "content/library/debug/ui_asset_bundle_debug.h"
#include "debugger/debugger.h"
#include "debugger/module_manager.h"
#include "debugger/windows/gui_buttons.h"
#include "debugger/windows/gui_console.h"
#include "debugger/windows/inspector_windows.h"
#include "debugger/windows/runtime_inspector.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

void AddDebuggerToFirstScene() {
    // One debugger is enough: when an instance exists, a further call changes nothing.
    if (debugger::Debugger::Instance()) {
        return;
    }
    debugger::DeclareRuntimeInspector();
    const Ref<SceneObject> object = SceneObject::Create("Debugger");
    // Held inactive so that no component starts before the host has its settings and its
    // neighbours.
    object->SetActive(false);
    const Ref<debugger::Debugger> host = object->AddComponent<debugger::Debugger>();
    host->SetStripInRelease(false);
    host->SetSharedSkinName("QuillDebugger/Skin_Console");
    object->AddComponent<debugger::ModuleManager>();
    object->AddComponent<debugger::GUIConsole>();
    object->AddComponent<debugger::GUIButtons>();
    object->AddComponent<debugger::GUIHierarchy>();
    object->AddComponent<debugger::GUIInspector>();
    object->AddComponent<UIAssetBundleDebug>();
    object->SetActive(true);
}

}  // namespace tarnwick
