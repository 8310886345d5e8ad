#pragma once

#include <memory>

namespace tarnwick {

/// The base of anything that listens, runs routines or is held through a `Ref`: others can tell when it is gone.
class Tracked {
public:
    Tracked() = default;
    /// A copy has a life of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    bool IsAlive() const { return !_alive || *_alive; }

protected:
    /// Counts as gone from now on, although the memory stays.
    void Expire();

private:
    friend class Lifeline;

    /// Overridden by objects that live for as long as something may call them back.
    virtual std::shared_ptr<void> KeepAlive() { return nullptr; }
    const std::shared_ptr<bool>& AliveFlag() const;

    mutable std::shared_ptr<bool> _alive;
};

/// Tells whether an object still lives. A default one is tied to nothing and never ends.
class Lifeline {
public:
    Lifeline() = default;

    /// Only watches the object.
    static Lifeline Watching(const Tracked& object);
    /// For a pending callback: also owns the object if it asks for that, as commands do.
    static Lifeline Holding(const Tracked& owner);

    bool IsAlive() const { return !_alive || *_alive; }
    bool IsTiedTo(const Tracked& object) const { return _alive && _alive == object._alive; }
    friend bool operator==(const Lifeline& a, const Lifeline& b) { return a._alive == b._alive; }

private:
    std::shared_ptr<const bool> _alive;
    std::shared_ptr<void> _kept;
};

}  // namespace tarnwick
