/*
 * Keeps secrets in the keyring if the run has one, otherwise in sealed files. `_known` remembers
 * the latest value of each key, absent ones included, so that later reads need neither. Keyring
 * changes are queued by `Later` and carried out in order by `Serve` on one thread, while `Finish`
 * waits until none is left. A secret that the keyring does not take goes to a file.
 */
#include "engine/platform/credential_store.h"

#include <fstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMasterKeyFile = "master.key";
constexpr std::size_t kMasterKeySize = 32;

std::unique_ptr<Keyring> KeyringOfThisRun() {
    if (Engine::Options().manual) {
        return nullptr;
    }
    // The canonical path gives the same string however the folder is written, and need not exist
    // yet.
    return std::make_unique<DesktopKeyring>(fs::weakly_canonical(Engine::Options().dataFolder).string());
}

/// The machine's id is mixed in so that a copy of the data folder, as in a backup, does not give the secrets away.
std::string SealingSecret(const std::string& masterKey, const std::string& key) {
    std::string machineId;
    std::ifstream("/etc/machine-id") >> machineId;
    return masterKey + machineId + key;
}

}  // namespace

CredentialStore::CredentialStore()
    : CredentialStore(Engine::Options().dataFolder / "credentials", KeyringOfThisRun()) {}

CredentialStore::CredentialStore(fs::path folder, std::unique_ptr<Keyring> keyring)
    : _folder(std::move(folder)), _keyring(std::move(keyring)) {}

CredentialStore::~CredentialStore() {
    // Queued work uses this object's members, so it must end before they are destroyed.
    Finish();
}

void CredentialStore::Put(const std::string& key, const std::string& secret) {
    if (const auto known = _known.find(key); known != _known.end() && known->second == secret) {
        return;
    }
    if (_keyring) {
        // Captures copies, since the work may run after the caller's strings are gone.
        Later([this, key, secret] { Keep(key, secret); });
    } else {
        WriteFile(key, secret);
    }
    // Comes last, so that a file write that throws leaves the old value known.
    _known[key] = secret;
}

std::optional<std::string> CredentialStore::Get(const std::string& key) {
    if (!_known.contains(key)) {
        Finish();
        // A file exists only when the latest value missed the keyring, so it is the newer of the two.
        std::optional<std::string> secret = ReadFile(key);
        _known[key] = secret || !_keyring ? std::move(secret) : _keyring->Find(key);
    }
    return _known[key];
}

void CredentialStore::Delete(const std::string& key) {
    if (const auto known = _known.find(key); known != _known.end() && !known->second) {
        // Only a file that could not be deciphered may be left.
        Finish();
        if (!fs::exists(FileOf(key))) {
            return;
        }
    }
    if (_keyring) {
        Later([this, key] { Forget(key); });
    } else {
        Forget(key);
    }
    _known[key].reset();
}

void CredentialStore::Keep(const std::string& key, const std::string& secret) const {
    if (_keyring->Store(key, secret)) {
        // A file left behind would hide the newer secret, because `Get` prefers files.
        fs::remove(FileOf(key));
    } else {
        WriteFile(key, secret);
    }
}

void CredentialStore::Forget(const std::string& key) const {
    if (_keyring) {
        _keyring->Remove(key);
    }
    fs::remove(FileOf(key));
}

void CredentialStore::Later(std::function<void()> work) {
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(work));
        // The thread starts with the first piece of work, so a run that only reads has none.
        if (!_thread.joinable()) {
            _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
        }
    }
    _workArrived.notify_one();
}

void CredentialStore::Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still returns true while work is queued, so the loop drains
    // the queue before it ends.
    while (_workArrived.wait(lock, stop, [this] { return !_waiting.empty(); })) {
        const std::function<void()> work = std::move(_waiting.front());
        _waiting.pop_front();
        // Set before unlocking: the queue may already be empty while its last piece still runs,
        // and `Finish` would return too early.
        _isWorking = true;
        // Unlocked during the work so that a slow keyring does not hold up `Later`.
        lock.unlock();
        Guarded("The keyring's thread cannot keep or delete a credential", work);
        lock.lock();
        _isWorking = false;
        _workDone.notify_all();
    }
}

void CredentialStore::Finish() {
    std::unique_lock lock(_mutex);
    _workDone.wait(lock, [this] { return _waiting.empty() && !_isWorking; });
}

fs::path CredentialStore::FileOf(const std::string& key) const {
    // Hashing gives a valid file name even for a key with slashes in it.
    return _folder / ToHex(Sha256(key));
}

std::optional<std::string> CredentialStore::ReadFile(const std::string& key) const {
    try {
        if (const auto sealed = Files::Read(FileOf(key))) {
            return Unseal(*sealed, SealingSecret(Files::Read(_folder / kMasterKeyFile).value_or(""), key));
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("Ignoring a stored credential: {}", error.what());
    }
    return std::nullopt;
}

void CredentialStore::WriteFile(const std::string& key, const std::string& secret) const {
    // True only when the folder was just made, so the permissions of an existing one are left
    // alone.
    if (fs::create_directories(_folder)) {
        fs::permissions(_folder, fs::perms::owner_all);
    }
    std::string masterKey = Files::Read(_folder / kMasterKeyFile).value_or("");
    // A key of the right size is kept, since the files already sealed depend on it. A new one is
    // written before the secret that needs it.
    if (masterKey.size() != kMasterKeySize) {
        masterKey = SecureRandomBytes(kMasterKeySize);
        Files::Write(_folder / kMasterKeyFile, masterKey, FileAccess::OwnerOnly);
    }
    Files::Write(FileOf(key), Seal(secret, SealingSecret(masterKey, key)), FileAccess::OwnerOnly);
}

}  // namespace tarnwick
