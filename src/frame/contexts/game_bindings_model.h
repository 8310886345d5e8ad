#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/event/promise.h"

namespace tarnwick {

/// Holds a scene's binding texts from their loading until the scene's context applies them.
class IGameBindingsModel {
public:
    virtual ~IGameBindingsModel() = default;
    virtual void RemoveBindingsContext(const std::string& contextId) = 0;
    virtual void AddBindings(const std::string& contextId, const std::string& bindingsKey, std::string bindings) = 0;
    /// In the order in which they were added.
    virtual std::vector<std::string> GetBindings(const std::string& contextId,
                                                 const std::string& bindingsKey) const = 0;
};

/// Loads a scene's binding texts into the model.
class IGameBindingsProvider {
public:
    virtual ~IGameBindingsProvider() = default;
    /// Never fails: a text that cannot be loaded is skipped.
    virtual Promise<> LoadBindings(const std::string& contextId, const std::string& bundleId,
                                   const std::vector<std::string>& bindingIds) = 0;
};

/// The binding texts by context and kind.
class GameBindingsModel : public IGameBindingsModel {
public:
    void RemoveBindingsContext(const std::string& contextId) override;
    void AddBindings(const std::string& contextId, const std::string& bindingsKey, std::string bindings) override;
    std::vector<std::string> GetBindings(const std::string& contextId, const std::string& bindingsKey) const override;

private:
    using GameBindingsContext = std::map<std::string, std::vector<std::string>>;

    std::map<std::string, GameBindingsContext> _bindingsContexts;
};

}  // namespace tarnwick
