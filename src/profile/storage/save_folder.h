#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// The keys, and so the file names, under which one player's three records are saved.
struct PlayerKeys {
    static constexpr const char* kPlayerAccountKey = "PlayerAccount";
    static constexpr const char* kPlayerProfileKey = "PlayerProfile";
    static constexpr const char* kPlayerInventoryKey = "PlayerInventory";

    explicit PlayerKeys(const std::string& playerId);

    std::string Account;
    std::string Profile;
    std::string Inventory;
};

/// One file of the save folder.
struct SaveFile {
    std::string Key;
    std::string Content;
};

/// The folder that holds the save files. A key that is no plain file name throws std::invalid_argument. A disk error
/// throws std::system_error without the file's name, which contains the guest identifier and must stay out of logs.
namespace SaveFolder {

std::filesystem::path ProfileSaveFolderPath();
/// False for a text that could steer a path out of the folder.
bool IsFileName(std::string_view text);

/// The guest whose profile was written last; empty if there is none. Only a guest's id is a GUID.
std::string LastSavedGuestId();

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& key);
/// Writes and syncs all the files before it replaces any, so a failure leaves each one old or new, never torn.
void Write(const std::vector<SaveFile>& files);
/// Keeps a file under another name, so that nothing overwrites it. False when there is no such file.
bool SetAside(const std::string& key);
/// Keeps a copy of a file under the first free name "<name>.<kind><N>", such as "<name>.newer1", unless one such copy
/// already holds the same bytes. True when it has made a copy.
bool KeepCopy(const std::string& key, std::string_view kind);
/// Keeps copies of the files, each as "<key>.<kind><N>" under the same next number N, such as "<key>.device4", unless
/// the copies of one number already hold the same bytes. Then only the copies of the `newest` highest numbers stay.
/// True when it has made copies.
bool KeepCopies(const std::vector<SaveFile>& files, std::string_view kind, std::size_t newest);
/// False when there is no such file. A file in the way is set aside.
bool Rename(const std::string& fromKey, const std::string& toKey);
/// Where a file that `Write` has not put in place yet waits, whole once `Write` has begun to replace files.
std::string StagedKey(const std::string& key);
/// Puts a staged file in place of the old one.
void PutInPlace(const std::string& key);
/// Removes a file; a missing one is no error.
void Remove(const std::string& key);
/// Deletes a player's files and account token. A missing file is no error.
void Delete(const PlayerKeys& keys);

}  // namespace SaveFolder
}  // namespace tarnwick
