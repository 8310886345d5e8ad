#pragma once

#include <memory>

#include "di/command.h"
#include "profile/profile_signals.h"

namespace tarnwick {

class AbstractLogger;
class IDiskProvider;
class InventoryModel;
class PlayerModel;
class PlayerProgressionService;
struct PlayerProfile;
struct PlayerProfileTemplateModel;

/// Runs the migration steps over the save files, and waits for the last.
class MigratePlayerProfileCommand : public Command {
public:
    void Execute() override;

private:
    Inject<StartPlayerProfileMigrationSignal> _startSignal{this};
    Inject<EndPlayerProfileMigrationSignal> _endSignal{this};
};

/// Marks the head of the migration steps.
class StartPlayerProfileMigrationCommand : public Command {
public:
    void Execute() override {}
};

/// Announces that the migration steps have run.
class EndPlayerProfileMigrationCommand : public Command {
public:
    void Execute() override { _endSignal->Dispatch(); }

private:
    Inject<EndPlayerProfileMigrationSignal> _endSignal{this};
};

/// A step that rewrites the current player's save files, by default those older than its version.
class BasePlayerProfileMigrationStepCommand : public Command {
public:
    void Execute() override;

protected:
    virtual void Premigration();
    virtual int GetVersion() const { return -1; }
    virtual bool MigrationNeeded() const;
    virtual void Migrate() = 0;

    Inject<IDiskProvider> _diskProvider{this};
    Inject<PlayerModel> _playerModel{this};
    /// Null when there is no readable profile.
    std::shared_ptr<PlayerProfile> _profile;
};

/// Version 2 changed nothing that reading the profile does not take care of.
class V2PlayerProfileMigrationStepCommand : public BasePlayerProfileMigrationStepCommand {
private:
    int GetVersion() const override { return 2; }
    void Migrate() override {}
};

/// Re-encodes the stored progression texts in the current format.
class PlayerProgressionFormattingMigrationStepCommand : public BasePlayerProfileMigrationStepCommand {
private:
    void Premigration() override;
    bool MigrationNeeded() const override { return _profile && _inventory; }
    void Migrate() override;

    Inject<PlayerProgressionService> _playerProgressionService{this};
    std::shared_ptr<InventoryModel> _inventory;
};

/// Brings the loaded profile to the current save version.
class HandleSaveVersion : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
    Inject<PlayerProfileTemplateModel> _playerProfileTemplateModel{this};
    Inject<AbstractLogger> _logger{this};
};

}  // namespace tarnwick
