#pragma once

#include "minigames/frame/hints/hint_commands.h"
#include "minigames/frame/prepare_scene_commands.h"

namespace tarnwick {

struct CollectPickupSignal;
struct IncreaseScoreMultiplierSignal;
struct IncreaseScoreSignal;

/// Gives each object of the split view its pickup, and hands every one but the clues over as candidates.
class STDPrepareGameSceneCommand : public BasePrepareGameSceneCommand {
    void PrepareScene() override;
};

/// Matches the twins into pairs, chooses the differences, hides one twin of each, and thins out the rest of the
/// scene to the number of objects that the star level shows. A scene without a pair fails the game's start.
class STDGenerateInitialActivePickupsCommand : public BaseGenerateInitialActivePickupsCommand {
public:
    /// The count to find is settled on the pairs, so they are matched first.
    void Execute() override;

private:
    void SelectPickups() override;
    void MatchPairs();
    void ChooseDifferences();
    void HideScenery();

    /// The later twin first, in the order of the earlier twins.
    std::vector<std::pair<Ref<Pickup>, Ref<Pickup>>> _candidates;
};

/// Scores a tap on either twin of a pair still to be found, and starts its collection.
class STDProcessValidTouchCommand : public Command {
public:
    void Execute() override;

private:
    Inject<Pickup> _pickup{this};
    Inject<IPlayModel> _playModel{this};
    Inject<CollectPickupSignal> _collectPickupSignal{this};
    Inject<IncreaseScoreMultiplierSignal> _increaseScoreMultiplierSignal{this};
    Inject<IncreaseScoreSignal> _increaseScoreSignal{this};
};

/// Shows the found object on both sides again. It must run while the pair is still in the active pool.
class STDCollectPickupCommand : public Command {
public:
    void Execute() override;

private:
    Inject<Pickup> _pickup{this};
    Inject<IPlayModel> _playModel{this};
};

/// Ends the hint when either twin of the pair that it points at is found. It must run while the pair is still in the
/// active pool.
class STDTryCollectUserHintCommand : public HintsCommand {
    void Execute() override;

    Inject<Pickup> _pickup{this};
    Inject<IPlayModel> _pairsModel{this};
};

}  // namespace tarnwick
