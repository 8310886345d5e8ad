/*
 * Maps save keys to files in the save folder and does the disk work on them. Keys become paths
 * through PathOf, which refuses one that could leave the folder, and disk errors pass through
 * WithoutFileNames, which drops the path from them. Write stages a whole batch before it commits;
 * StagedKey and PutInPlace let a caller finish a batch that was cut short. KeepCopy and KeepCopies
 * store numbered copies beside the originals, while SetAside moves a file out of the way.
 */
#include "profile/storage/save_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>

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
    // A filesystem_error carries the paths in its message. The system_error thrown instead keeps
    // the error code and the given text; one thrown by a nested call, such as SetAside within
    // Rename, passes through with its own text.
    try {
        return operation();
    } catch (const fs::filesystem_error& error) {
        throw std::system_error(error.code(), what);
    }
}

std::string CopyKey(const std::string& key, std::string_view kind, int number) {
    return fmt::format("{}.{}{}", key, kind, number);
}

/// The numbers N of the copies "<key>.<kind><N>" of any of the files.
std::set<int> CopyNumbers(const std::vector<SaveFile>& files, std::string_view kind) {
    // One set serves all the files, so a number counts as taken even if only one of them has a
    // copy under it. A folder that cannot be opened gives an empty set.
    std::set<int> numbers;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(SaveFolder::ProfileSaveFolderPath(), ignored)) {
        const std::string name = entry.path().filename();
        for (const SaveFile& file : files) {
            const std::string prefix = fmt::format("{}.{}", file.Key, kind);
            int number = 0;
            // Leaves out "<key>.device01" and "<key>.device1.writing", which are no copies made here, and a number
            // that has no next.
            if (name.starts_with(prefix) &&
                std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number).ec == std::errc() &&
                number > 0 && number < std::numeric_limits<int>::max() && name == CopyKey(file.Key, kind, number)) {
                numbers.insert(number);
            }
        }
    }
    return numbers;
}

}  // namespace

// For player "42" the profile key is "PlayerProfile_42". The id is not checked here but when
// PathOf uses the key.
PlayerKeys::PlayerKeys(const std::string& playerId)
    : Account(kPlayerAccountKey + ("_" + playerId)),
      Profile(kPlayerProfileKey + ("_" + playerId)),
      Inventory(kPlayerInventoryKey + ("_" + playerId)) {}

fs::path SaveFolder::ProfileSaveFolderPath() {
    return Engine::Options().dataFolder / "Save";
}

bool SaveFolder::IsFileName(std::string_view text) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the embedded null character in the search set; as a plain C string the
    // set would end before it.
    return text.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::string SaveFolder::LastSavedGuestId() {
    // An empty id yields the bare prefix "PlayerProfile_". What follows it must be a GUID, which
    // leaves out other players' files and copies such as "<key>.newer1".
    const std::string prefix = PlayerKeys("").Profile;
    std::pair<fs::file_time_type, std::string> latest(fs::file_time_type::min(), "");
    std::error_code ignored;
    for (const fs::directory_entry& file : fs::directory_iterator(ProfileSaveFolderPath(), ignored)) {
        const std::string key = file.path().filename();
        if (key.starts_with(prefix) && IsGuid(key.substr(prefix.size()))) {
            // Pairs compare by time first and by id on a tie. A file whose time cannot be read
            // counts as the oldest, yet still beats the empty start value.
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
        // Stops at the first free number or the first equal copy: if "newer1" holds other bytes
        // and "newer2" is free, the bytes go to "newer2".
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

bool SaveFolder::KeepCopies(const std::vector<SaveFile>& files, std::string_view kind, std::size_t newest) {
    return WithoutFileNames("Cannot keep a copy of a save file", [&] {
        std::set<int> numbers = CopyNumbers(files, kind);
        const auto holdsTheSame = [&](int number) {
            return std::ranges::all_of(files, [&](const SaveFile& file) {
                return Files::Read(PathOf(CopyKey(file.Key, kind, number)), kLargestSaveFile) == file.Content;
            });
        };
        if (files.empty() || std::ranges::any_of(numbers, holdsTheSame)) {
            return false;
        }
        // Follows the highest number rather than filling a gap, so that higher stays newer. With 2
        // and 3 present and `newest` at 2, the new copies get 4 and those of 2 are removed.
        const int number = numbers.empty() ? 1 : *numbers.rbegin() + 1;
        for (const SaveFile& file : files) {
            Files::Write(PathOf(CopyKey(file.Key, kind, number)), file.Content, FileAccess::OwnerOnly);
        }
        // Only once the new copies are whole, so that a failure leaves one copy too many rather than one too few.
        numbers.insert(number);
        while (numbers.size() > std::max<std::size_t>(newest, 1)) {
            for (const SaveFile& file : files) {
                fs::remove(PathOf(CopyKey(file.Key, kind, *numbers.begin())));
            }
            numbers.erase(numbers.begin());
        }
        return true;
    });
}

bool SaveFolder::Rename(const std::string& fromKey, const std::string& toKey) {
    return WithoutFileNames("Cannot rename a save file", [&] {
        if (!fs::exists(PathOf(fromKey))) {
            return false;
        }
        // Comes after the check above, so the target is moved away only when there is a file to
        // take its place.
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
        // The token is kept in the credential store under the account file's key, so removing the
        // files alone would leave it behind.
        Engine::Get<CredentialStore>().Delete(keys.Account);
    });
}

}  // namespace tarnwick
