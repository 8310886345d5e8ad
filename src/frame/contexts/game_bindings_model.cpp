/*
 * Keeps binding texts in a map from context id to bindings key to list, and drops them a whole
 * context at a time.
 */
#include "frame/contexts/game_bindings_model.h"

namespace tarnwick {

void GameBindingsModel::RemoveBindingsContext(const std::string& contextId) {
    _bindingsContexts.erase(contextId);
}

void GameBindingsModel::AddBindings(const std::string& contextId, const std::string& bindingsKey,
                                    std::string bindings) {
    _bindingsContexts[contextId][bindingsKey].push_back(std::move(bindings));
}

std::vector<std::string> GameBindingsModel::GetBindings(const std::string& contextId,
                                                        const std::string& bindingsKey) const {
    const auto context = _bindingsContexts.find(contextId);
    // An unknown id or key gives an empty list, and asking for it adds no entry to the map.
    if (context == _bindingsContexts.end() || !context->second.contains(bindingsKey)) {
        return {};
    }
    return context->second.at(bindingsKey);
}

}  // namespace tarnwick
