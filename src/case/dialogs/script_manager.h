#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "case/dialogs/dialog_script.h"

namespace tarnwick {

class TextAsset;

/// The loaded scripts, and a cursor that moves through one of them.
class IScriptManager {
public:
    /// The name of the laboratory's instance. The unnamed one is the overlay's, and holds the case's scripts.
    static constexpr const char* kCommonDialogue = "CommonDialogue";

    virtual ~IScriptManager() = default;

    // Each replaces the scripts of its kind, with none if the file is absent. A damaged one throws and changes nothing.
    virtual void LoadCommonDialogs(const std::filesystem::path& path) = 0;
    virtual void LoadCommonDialogs(const std::shared_ptr<TextAsset>& textAsset) = 0;
    virtual void LoadCaseDialogs(const std::filesystem::path& path) = 0;
    virtual void LoadCaseDialogs(const std::shared_ptr<TextAsset>& textAsset) = 0;

    /// Puts the cursor before the script's first line. A case's script hides a common one of the same id.
    virtual bool SetCurrentScript(const std::string& id) = 0;
    /// After the last line it ends the script, and that line stays current.
    virtual void NextDialog() = 0;
    virtual bool HasDialog() const = 0;
    virtual void ClearScript() = 0;

    /// Throws unless `HasDialog`.
    virtual const ScriptVO& CurrentScript() const = 0;
    /// Throws before the first line.
    virtual const ExtendedDialogVO& CurrentDialog() const = 0;
};

/// Reads scripts from JSON in the game's dialect.
class ScriptManager : public IScriptManager {
public:
    void LoadCommonDialogs(const std::filesystem::path& path) override;
    void LoadCommonDialogs(const std::shared_ptr<TextAsset>& textAsset) override;
    void LoadCaseDialogs(const std::filesystem::path& path) override;
    void LoadCaseDialogs(const std::shared_ptr<TextAsset>& textAsset) override;

    bool SetCurrentScript(const std::string& id) override;
    void NextDialog() override;
    bool HasDialog() const override { return _currentScript != nullptr; }
    void ClearScript() override;

    const ScriptVO& CurrentScript() const override;
    const ExtendedDialogVO& CurrentDialog() const override;

private:
    std::shared_ptr<const ScriptVO> FindScript(const std::string& id) const;

    ScriptsDatabase _commonScriptsContainer;
    ScriptsDatabase _caseScriptsContainer;
    std::shared_ptr<const ScriptVO> _currentScript;
    std::shared_ptr<const ExtendedDialogVO> _currentDialog;
    std::size_t _indexDialog = 0;
};

}  // namespace tarnwick
