/*
 * Fills a set of databases, one for each type, from a single parsed document in a task that its
 * caller steps forward. The task yields while the asset is being read, then loads the databases in
 * slot order with a pause between them, so the work is spread over several steps. The initialized
 * flag is set only after the last database, so a failed read leaves it as it was.
 */
#include "config/static_data/game_data.h"

#include "config/static_data/static_db.h"
#include "content/library/content_manager.h"
#include "engine/log.h"

namespace tarnwick {
namespace {

constexpr const char* kStaticDataAsset = "static_data.json";

}  // namespace

std::shared_ptr<IDatabase> GameData::Find(TypeId type) const {
    for (const Slot& slot : _databases) {
        if (slot.type == type) {
            return slot.database;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<IDatabase>> GameData::GetDBProperties() const {
    std::vector<std::shared_ptr<IDatabase>> databases;
    for (const Slot& slot : _databases) {
        databases.push_back(slot.database);
    }
    return databases;
}

TaskEnumerator<> GameData::LoadTask(bool reload) {
    using Status = TaskEnumeratorStatus<>;
    if (_initialized && !reload) {
        co_yield Status::CreateSuccess();
        co_return;
    }
    auto read = ContentManager::Instance()->LoadAsset<std::string>(ConfiguredItem::data, kStaticDataAsset);
    while (read.Advance()) {
        co_yield Status::CreateActive();
    }
    if (!read.HasSucceeded()) {
        Log::Error("Failed to read the static data.");
        // Whoever steps the task would otherwise wait for an end that never comes.
        co_yield Status::CreateError(read.Current().Error());
        co_return;
    }
    const StaticDB staticDB = StaticDB::Parse(read.Data());
    bool first = true;
    // The loop runs over a copy of the list, so a database added or set during a pause is not
    // loaded in this run.
    for (const std::shared_ptr<IDatabase>& database : GetDBProperties()) {
        // Pauses before each database except the first: three databases make two pauses.
        if (!std::exchange(first, false)) {
            co_yield Status::CreateActive();
        }
        database->Load(staticDB);
    }
    _initialized = true;
    co_yield Status::CreateSuccess();
}

}  // namespace tarnwick
