/*
 * Declares the commands that bring the open case's texts in and take them out again. They have no
 * link but the file key kept in the shared `ICaseModel`.
 */
#pragma once

#include "localization/localization_commands.h"

namespace tarnwick {

class ICaseModel;
class IExtendedLocalizationManager;
struct LocalizationUpdatedSignal;

/// Loads the open case's texts.
class LoadCaseLocalizationCommand : public LoadLocalizationCommand {
public:
    void Execute() override;

private:
    // Keeps the key of the loaded table, which the unload needs.
    void OnLoaded(const std::string& fileKey) override;

    Inject<ICaseModel> _caseModel{this};
};

/// Drops the open case's texts.
class UnloadCaseLocalizationCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseModel> _caseModel{this};
    Inject<IExtendedLocalizationManager> _extendedLocalizationManager{this};
    // Dispatched once the table has been unloaded.
    Inject<LocalizationUpdatedSignal> _localizationUpdatedSignal{this};
};

}  // namespace tarnwick
