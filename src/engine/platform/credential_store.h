#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/keyring.h"

namespace tarnwick {

/// Secret texts by key. They go to the keyring or, when it does not answer, into encrypted owner-only files.
///
/// The keyring is written on a thread of the store's own, in the order asked, since a desktop's keyring takes a good
/// part of a frame to answer: `Put` and `Delete` return at once, and `Get` answers with the latest value at once. Only
/// a key that this run has not met yet waits for that thread, to read the keyring itself.
class CredentialStore {
public:
    /// The store of the run's data folder. A run on manual time never touches the user's keyring.
    CredentialStore();
    /// The keyring may be null.
    CredentialStore(std::filesystem::path folder, std::unique_ptr<Keyring> keyring);
    /// Waits until the keyring has everything asked of it.
    ~CredentialStore();

    /// Without a keyring, throws std::filesystem::filesystem_error when the secret cannot be kept; with one, the
    /// keyring's thread logs such a failure.
    void Put(const std::string& key, const std::string& secret);
    /// Nothing when the key is absent or its file cannot be deciphered.
    std::optional<std::string> Get(const std::string& key);
    void Delete(const std::string& key);

private:
    std::filesystem::path FileOf(const std::string& key) const;
    std::optional<std::string> ReadFile(const std::string& key) const;
    void WriteFile(const std::string& key, const std::string& secret) const;
    void Keep(const std::string& key, const std::string& secret) const;
    void Forget(const std::string& key) const;

    /// Runs the work on the keyring's thread after what was asked before it.
    void Later(std::function<void()> work);
    void Serve(const std::stop_token& stop);
    /// Waits until the keyring's thread has done everything asked of it.
    void Finish();

    std::filesystem::path _folder;
    std::unique_ptr<Keyring> _keyring;
    /// Spares the keyring, which may prompt the user, from being asked the same thing on every save. Only the
    /// thread that uses the store touches it.
    std::map<std::string, std::optional<std::string>> _known;

    /// While work is waiting or running, the keyring and the files are the keyring thread's alone.
    std::mutex _mutex;
    std::condition_variable_any _workArrived;
    std::condition_variable _workDone;
    std::deque<std::function<void()>> _waiting;
    bool _isWorking = false;
    /// Last, so that the thread stops before what it uses goes.
    std::jthread _thread;
};

}  // namespace tarnwick
