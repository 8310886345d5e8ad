#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "di/inject.h"
#include "frame/contexts/game_bindings_model.h"

namespace tarnwick {

class AbstractLogger;
class IAssetProvider;

/// Loads a scene's binding texts one after another, since they are applied in that order. A context may gather its
/// texts over several requests; asking for one of them again starts it afresh.
class GameBindingsProvider : public IGameBindingsProvider, public Injectable {
public:
    Promise<> LoadBindings(const std::string& contextId, const std::string& bundleId,
                           const std::vector<std::string>& bindingIds) override;

private:
    /// The number of ids, the context and the bundle.
    using RequestKey = std::tuple<std::size_t, std::string, std::string>;

    struct GameBindingsRequest {
        std::string contextId;
        std::string bundleId;
        /// Those still to load.
        std::deque<std::string> bindingIds;
        Promise<> promise;
    };

    void DropEarlierAttempt(const std::string& contextId, const std::vector<std::string>& bindingIds);
    bool ModelHasTexts(const std::string& contextId) const;
    void LoadNext(const RequestKey& key);

    Inject<IGameBindingsModel> _gameBindingsModel{this};
    Inject<IAssetProvider> _assetProvider{this};
    Inject<AbstractLogger> _logger{this};

    std::map<RequestKey, GameBindingsRequest> _pendingRequests;
    /// By context: the ids of the texts that were put into the model since it last held none.
    std::map<std::string, std::set<std::string>> _storedIds;
};

}  // namespace tarnwick
