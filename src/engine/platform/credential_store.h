#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/keyring.h"

namespace tarnwick {

/// Secret texts by key. They go to the keyring or, when it does not answer, into encrypted owner-only files.
class CredentialStore {
public:
    /// The store of the run's data folder. A run on manual time never touches the user's keyring.
    CredentialStore();
    /// The keyring may be null.
    CredentialStore(std::filesystem::path folder, std::unique_ptr<Keyring> keyring);

    /// Throws std::filesystem::filesystem_error when the secret cannot be kept.
    void Put(const std::string& key, const std::string& secret);
    /// Nothing when the key is absent or its file cannot be deciphered.
    std::optional<std::string> Get(const std::string& key);
    void Delete(const std::string& key);

private:
    std::filesystem::path FileOf(const std::string& key) const;
    std::optional<std::string> ReadFile(const std::string& key) const;
    void WriteFile(const std::string& key, const std::string& secret) const;

    std::filesystem::path _folder;
    std::unique_ptr<Keyring> _keyring;
    /// Spares the keyring, which may prompt the user, from being asked the same thing on every save.
    std::map<std::string, std::optional<std::string>> _known;
};

}  // namespace tarnwick
