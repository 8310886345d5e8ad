#include "profile/storage/save_folder.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/crypto.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const std::string& key) {
    if (!SaveFolder::IsFileName(key)) {
        throw std::invalid_argument("The player id cannot be part of a file name");
    }
    return SaveFolder::ProfileSaveFolderPath() / key;
}

/// A save is a gzip stream of what may unpack to at most this, or that text itself.
constexpr std::size_t kLargestSaveFile = kMaxGunzippedBytes;

template <class Operation>
auto WithoutFileNames(const char* what, Operation operation) {
    try {
        return operation();
    } catch (const fs::filesystem_error& error) {
        throw std::system_error(error.code(), what);
    }
}

}  // namespace

PlayerKeys::PlayerKeys(const std::string& playerId)
    : Account(kPlayerAccountKey + ("_" + playerId)),
      Profile(kPlayerProfileKey + ("_" + playerId)),
      Inventory(kPlayerInventoryKey + ("_" + playerId)) {}

fs::path SaveFolder::ProfileSaveFolderPath() {
    return Engine::Options().dataFolder / "Save";
}

bool SaveFolder::IsFileName(std::string_view text) {
    using namespace std::string_view_literals;
    return text.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::string SaveFolder::LastSavedGuestId() {
    const std::string prefix = PlayerKeys("").Profile;
    std::pair<fs::file_time_type, std::string> latest(fs::file_time_type::min(), "");
    std::error_code ignored;
    for (const fs::directory_entry& file : fs::directory_iterator(ProfileSaveFolderPath(), ignored)) {
        const std::string key = file.path().filename();
        if (key.starts_with(prefix) && IsGuid(key.substr(prefix.size()))) {
            latest = std::max(latest, {file.last_write_time(ignored), key.substr(prefix.size())});
        }
    }
    return latest.second;
}

std::optional<std::string> SaveFolder::Read(const std::string& key) {
    return WithoutFileNames("Cannot read a save file", [&] { return Files::Read(PathOf(key), kLargestSaveFile); });
}

void SaveFolder::Write(const std::vector<SaveFile>& files) {
    WithoutFileNames("Cannot write a save file", [&] {
        // The data folder may have been there before the game, readable by everyone. A folder that is not the
        // player's own keeps its permissions, which is no reason to refuse the save.
        fs::create_directories(ProfileSaveFolderPath());
        std::error_code notOwned;
        fs::permissions(ProfileSaveFolderPath(), fs::perms::owner_all, notOwned);
        FileBatch batch;
        for (const SaveFile& file : files) {
            batch.Stage(PathOf(file.Key), file.Content, FileAccess::OwnerOnly);
        }
        batch.Commit();
    });
}

bool SaveFolder::SetAside(const std::string& key) {
    return WithoutFileNames("Cannot set a save file aside", [&] {
        if (!fs::exists(PathOf(key))) {
            return false;
        }
        Files::SetAside(PathOf(key));
        return true;
    });
}

bool SaveFolder::KeepCopy(const std::string& key, std::string_view kind) {
    return WithoutFileNames("Cannot keep a copy of a save file", [&] {
        const auto bytes = Files::Read(PathOf(key), kLargestSaveFile);
        if (!bytes) {
            return false;
        }
        for (int number = 1;; ++number) {
            const fs::path copy = PathOf(fmt::format("{}.{}{}", key, kind, number));
            const auto kept = Files::Read(copy, kLargestSaveFile);
            if (!kept) {
                Files::Write(copy, *bytes, FileAccess::OwnerOnly);
                return true;
            }
            if (*kept == *bytes) {
                return false;
            }
        }
    });
}

bool SaveFolder::Rename(const std::string& fromKey, const std::string& toKey) {
    return WithoutFileNames("Cannot rename a save file", [&] {
        if (!fs::exists(PathOf(fromKey))) {
            return false;
        }
        SetAside(toKey);
        Files::Move(PathOf(fromKey), PathOf(toKey));
        return true;
    });
}

std::string SaveFolder::StagedKey(const std::string& key) {
    return FileBatch::StagedPath(key).string();
}

void SaveFolder::PutInPlace(const std::string& key) {
    WithoutFileNames("Cannot replace a save file", [&] { Files::Move(PathOf(StagedKey(key)), PathOf(key)); });
}

void SaveFolder::Remove(const std::string& key) {
    WithoutFileNames("Cannot delete a save file", [&] { fs::remove(PathOf(key)); });
}

void SaveFolder::Delete(const PlayerKeys& keys) {
    WithoutFileNames("Cannot delete a save file", [&] {
        for (const std::string& key : {keys.Account, keys.Inventory, keys.Profile}) {
            fs::remove(PathOf(key));
        }
        Engine::Get<CredentialStore>().Delete(keys.Account);
    });
}

}  // namespace tarnwick
