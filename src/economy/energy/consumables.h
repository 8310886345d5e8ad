#pragma once

#include "case/definitions/case_component_vo.h"
#include "di/command.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

class GameModel;
class ICaseModel;
class PlayerModel;
class PlayerProgressionService;
struct RemoveActiveTaskSignal;
struct RequestSaveSignal;

/// An energy pack that a task of the tracker sells for stars.
class IConsumableModel : public ICosting {
public:
    virtual CurrencyType ConsumableType() const = 0;
};

/// One of the three energy packs, with its price.
class ConsumableModel : public IConsumableModel {
public:
    ConsumableModel(CurrencyType consumableType, std::shared_ptr<CostVO> cost) : _consumableType(consumableType) {
        ICosting::SetCostVO(std::move(cost));
    }

    CurrencyType ConsumableType() const override { return _consumableType; }

private:
    CurrencyType _consumableType;
};

/// Keeps the tracker's tasks in line with the consumables on offer. This edition offers none, so they all go.
class AddOrUpdateTrackerConsumablesCommand : public Command {
public:
    void Execute() override;

private:
    Inject<RemoveActiveTaskSignal> _removeActiveTaskSignal{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
};

}  // namespace tarnwick
