#pragma once

#include <memory>
#include <vector>

#include "case/model/investigation_partner_vo.h"
#include "di/command.h"
#include "engine/scene/asset.h"

namespace tarnwick {

class GameModel;
class IAssetProvider;
class ITimeService;

/// The authored table of partners.
class InvestigationPartnerDatabase : public Asset {
public:
    void Describe(Fields& fields) override;
    std::vector<std::shared_ptr<InvestigationPartnerVO>> GetPartnersList() const { return _partnerVOs; }

private:
    std::vector<std::shared_ptr<InvestigationPartnerVO>> _partnerVOs;
};

/// Puts the partners into the game model, at start-up.
class LoadPartnersDatabaseCommand : public Command {
    void Execute() override;

    Inject<IAssetProvider> _assetProvider{this};
    Inject<GameModel> _gameModel{this};
};

/// Removes the cool-downs that have run out.
class UpdatePartnersCommand : public Command {
    void Execute() override;

    Inject<GameModel> _gameModel{this};
    Inject<ITimeService> _timeService{this};
};

/// Starts the chosen partner's cool-down.
class UpdatePartnerTimerCommand : public Command {
    void Execute() override;

    Inject<GameModel> _gameModel{this};
    Inject<ITimeService> _timeService{this};
};

/// Chooses the tutorial's partner and loads the portrait.
class LoadDefaultPartnerCommand : public Command {
    void Execute() override;

    Inject<IAssetProvider> _assetProvider{this};
    Inject<GameModel> _gameModel{this};
    Inject<ITimeService> _timeService{this};
};

}  // namespace tarnwick
