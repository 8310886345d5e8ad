#pragma once

#include <memory>
#include <vector>

#include "config/static_data/database.h"
#include "core/tasks/task_enumerator.h"
#include "engine/reflect/type_id.h"

namespace tarnwick {

/// A run-wide holder of static-data databases, with a loader of its own that reads "static_data.json" of the data
/// item through the content manager. The game's flows use the injected databases instead; this one is for tools and
/// tests that need the tables without a context.
class GameData {
public:
    /// Holds a new database of this type after those held before; a type already held is kept as it is.
    template <class T>
    void AddDatabase() {
        if (!Find(TypeId::Of<T>())) {
            _databases.push_back({TypeId::Of<T>(), std::make_shared<T>()});
        }
    }
    /// Null when no database of the type is held.
    template <class T>
    std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(Find(TypeId::Of<T>()));
    }
    template <class T>
    void Set(std::shared_ptr<T> database) {
        for (Slot& slot : _databases) {
            if (slot.type == TypeId::Of<T>()) {
                slot.database = std::move(database);
            }
        }
    }

    /// In the order they were added.
    std::vector<std::shared_ptr<IDatabase>> GetDBProperties() const;
    /// Fills every database once, or again with `reload`. Ends with an error when the text cannot be read.
    TaskEnumerator<> LoadTask(bool reload);
    bool IsInitialized() const { return _initialized; }

private:
    struct Slot {
        TypeId type;
        std::shared_ptr<IDatabase> database;
    };

    std::shared_ptr<IDatabase> Find(TypeId type) const;

    std::vector<Slot> _databases;
    bool _initialized = false;
};

}  // namespace tarnwick
