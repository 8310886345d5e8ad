#pragma once

#include <map>
#include <string>

#include "engine/event/ref.h"

namespace tarnwick {

class SceneObject;

/// The keys under which scenes register their objects.
namespace GameObjectKeys {
inline constexpr const char* ScoringFeedbackContainer = "ScoringFeedbackContainer";
inline constexpr const char* VisualFeedbackContainer = "VisualFeedbackContainer";
inline constexpr const char* MinigameHUDEnergy = "MinigameHUDEnergy";
}  // namespace GameObjectKeys

/// Named objects through which the scenes of one game find each other's containers.
class IGameObjectDatabase {
public:
    virtual ~IGameObjectDatabase() = default;

    virtual void Clear() = 0;
    /// Throws if a live object has the key.
    virtual void Register(const std::string& key, const Ref<SceneObject>& object) = 0;
    virtual void Unregister(const std::string& key) = 0;
    /// Empty for an unknown key.
    virtual Ref<SceneObject> GetObject(const std::string& key) const = 0;
};

/// The game's one registry of named objects.
class GameObjectDatabase : public IGameObjectDatabase {
public:
    void Clear() override { _objects.clear(); }
    void Register(const std::string& key, const Ref<SceneObject>& object) override;
    void Unregister(const std::string& key) override { _objects.erase(key); }
    Ref<SceneObject> GetObject(const std::string& key) const override;

private:
    std::map<std::string, Ref<SceneObject>> _objects;
};

}  // namespace tarnwick
