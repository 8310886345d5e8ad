#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/vec.h"
#include "engine/reflect/enum_names.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Template;

/// A pool's name is also the asset id of its template.
enum class PoolType {
    GameSceneInputFeedback,
    CurrencyAnimationContainer,
    SoftCurrency,
    HardCurrency,
    EnergyCurrency,
    StarCurrency,
    HintsArrow,
    HintsParticleAnimation,
};
TARNWICK_ENUM(PoolType, GameSceneInputFeedback, CurrencyAnimationContainer, SoftCurrency, HardCurrency, EnergyCurrency,
              StarCurrency, HintsArrow, HintsParticleAnimation);

/// A component of a pooled template.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// Makes the instance idle again, which includes deactivating it.
    virtual void Reset() = 0;
};

/// Lends out instances of effects that come in bursts. An instance counts as lent only while it is active.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    /// An inactive instance for the caller to place and activate; empty when there is no such pool.
    virtual Ref<SceneObject> GetPooledObject(PoolType type) = 0;
    /// Resets the instance's `IPoolable`. Objects of other pools are ignored.
    virtual void ReturnToPool(PoolType type, const Ref<SceneObject>& object) = 0;
    /// Does nothing when the pool exists.
    virtual void CreatePool(PoolType type, const std::shared_ptr<Template>& prefab, int bufferCount) = 0;
    /// Destroys the instances, lent ones included.
    virtual void ReleasePool(PoolType type) = 0;
    virtual void ReleaseAll() = 0;
    virtual bool HasPool(PoolType type) const = 0;
};

/// The game's pools. Instances that went with their scene are forgotten, and made again on demand.
class ObjectPool : public IObjectPool {
public:
    Ref<SceneObject> GetPooledObject(PoolType type) override;
    void ReturnToPool(PoolType type, const Ref<SceneObject>& object) override;
    void CreatePool(PoolType type, const std::shared_ptr<Template>& prefab, int bufferCount) override;
    void ReleasePool(PoolType type) override;
    void ReleaseAll() override;
    bool HasPool(PoolType type) const override { return _entries.contains(type); }

private:
    struct ObjectPoolEntry {
        std::shared_ptr<Template> Prefab;
        std::vector<Ref<SceneObject>> Pooled;

        Ref<SceneObject> Grow();
    };

    std::map<PoolType, ObjectPoolEntry> _entries;
};

/// Shows a pooled effect upright and unscaled at a world position, under the container if there is one.
void PlaceEffect(SceneObject& effect, const Ref<SceneObject>& container, Vec2 position);

}  // namespace tarnwick
