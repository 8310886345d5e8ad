/*
 * Loads common and case scripts into two databases and steps through one script at a time.
 * `SetCurrentScript` only places the cursor; `NextDialog` must follow before `CurrentDialog` gives
 * a line of that script. The current script and line are shared pointers, so loading new databases
 * doesn't invalidate them.
 */
#include "case/dialogs/script_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/reflect/fields.h"
#include "engine/scene/asset.h"
#include "frame/json/tarnwick_json_adapter.h"

namespace tarnwick {

namespace {

std::shared_ptr<TextAsset> ReadFile(const std::filesystem::path& path) {
    const auto bytes = Files::Read(path);
    return bytes ? std::make_shared<TextAsset>(*bytes) : nullptr;
}

ScriptsDatabase ReadScripts(const std::shared_ptr<TextAsset>& textAsset) {
    if (!textAsset) {
        return {};
    }
    auto database = FromJsonText<ScriptsDatabase>(textAsset->Text(), kAuthoredTablesResolver);
    for (const auto& [id, script] : database.Scripts) {
        // Checked once at loading, so the cursor can use scripts and lines without testing for
        // null.
        if (!script || std::ranges::count(script->Dialogs, nullptr) > 0) {
            throw AssetError("The dialog script " + id + " holds a null");
        }
    }
    return database;
}

}  // namespace

void ScriptManager::LoadCommonDialogs(const std::filesystem::path& path) {
    LoadCommonDialogs(ReadFile(path));
}

void ScriptManager::LoadCommonDialogs(const std::shared_ptr<TextAsset>& textAsset) {
    // `ReadScripts` throws before the assignment, which leaves the earlier scripts in place.
    _commonScriptsContainer = ReadScripts(textAsset);
}

void ScriptManager::LoadCaseDialogs(const std::filesystem::path& path) {
    LoadCaseDialogs(ReadFile(path));
}

void ScriptManager::LoadCaseDialogs(const std::shared_ptr<TextAsset>& textAsset) {
    _caseScriptsContainer = ReadScripts(textAsset);
}

bool ScriptManager::SetCurrentScript(const std::string& id) {
    _currentScript = FindScript(id);
    _indexDialog = 0;
    // True for an empty script too, which ends only at the first `NextDialog`.
    return HasDialog();
}

void ScriptManager::NextDialog() {
    if (_currentScript && _indexDialog < _currentScript->Dialogs.size()) {
        _currentDialog = _currentScript->Dialogs[_indexDialog++];
    } else {
        _currentScript = nullptr;
    }
}

void ScriptManager::ClearScript() {
    _currentScript = nullptr;
    _currentDialog = nullptr;
}

const ScriptVO& ScriptManager::CurrentScript() const {
    return _currentScript ? *_currentScript : throw std::logic_error("No dialog script is current");
}

const ExtendedDialogVO& ScriptManager::CurrentDialog() const {
    return _currentDialog ? *_currentDialog : throw std::logic_error("No line of dialog is current");
}

std::shared_ptr<const ScriptVO> ScriptManager::FindScript(const std::string& id) const {
    // The order gives the case's scripts precedence.
    for (const ScriptsDatabase* container : {&_caseScriptsContainer, &_commonScriptsContainer}) {
        if (const auto found = container->Scripts.find(id); found != container->Scripts.end()) {
            return found->second;
        }
    }
    return nullptr;
}

}  // namespace tarnwick
