#include <future>
#include <thread>

#include "engine/platform/credential_store.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using PreferencesTest = EngineTest;
using CredentialStoreTest = EngineTest;

TEST_F(PreferencesTest, ValuesOutliveTheRunAndKeepTheirType) {
    Engine::Get<Preferences>().SetInt("age", 31);
    Engine::Get<Preferences>().SetFloat("progress", 0.1F);
    Engine::Get<Preferences>().SetString("name", "Zoë");
    Engine::Get<Preferences>().SetString("gone", "x");
    // The first restart puts "gone" into storage, so the deletion after it has to remove a stored
    // value and not merely an unsaved one.
    RestartEngine();
    Engine::Get<Preferences>().DeleteKey("gone");
    RestartEngine();

    const Preferences& preferences = Engine::Get<Preferences>();
    EXPECT_EQ(preferences.GetInt("age"), 31);
    EXPECT_EQ(preferences.GetFloat("progress"), 0.1F);
    EXPECT_EQ(preferences.GetString("name"), "Zoë");
    // The stored value is text, so a request for an integer gets the caller's fallback of 7.
    EXPECT_EQ(preferences.GetInt("name", 7), 7);
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndAFailedSaveIsTriedAgain) {
    const fs::path file = dataFolder.Path() / "store";
    // The closing brace is missing, so the text does not parse. The damaged file is set aside
    // under a numbered name before a new one can take its place.
    Files::Write(file, R"({"age": 3)");
    Preferences preferences(file);
    ExpectProblem("damaged");
    EXPECT_TRUE(fs::exists(file.string() + ".damaged1"));

    preferences.SetInt("age", 4);
    {
        // Every intercepted file operation reports a full disk while this object lives; the inner
        // block ends that before the second save.
        const FileInterceptor full([](auto&&...) { return ENOSPC; });
        EXPECT_FALSE(preferences.Save());
        ExpectProblem("No space");
    }
    // The failed save must leave the change pending. If it were marked as saved, this call would
    // have nothing to write and the age would be lost.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(file).GetInt("age"), 4);
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    const fs::path file = dataFolder.Path() / "store";
    // The padding alone is as long as the limit, so the keys and quotes around it push the file
    // over.
    const std::string tooLarge = R"({"age": 3, "notes": ")" + std::string(Preferences::kLargestFile, 'x') + R"("})";
    Files::Write(file, tooLarge);
    Preferences preferences(file);
    ExpectProblem("store cannot be read: it is larger than 256 kB");
    EXPECT_THAT(preferences.ReadProblem(), testing::EndsWith("store cannot be read: it is larger than 256 kB"));

    preferences.SetInt("age", 4);
    // The new value is accepted in memory, but writing it would replace notes that were never
    // read. The save therefore refuses and the file stays the same byte for byte.
    EXPECT_FALSE(preferences.Save());
    EXPECT_EQ(Files::Read(file), tooLarge);
}

// A reader takes a NUL byte for the end of the text, and the next save would write the file over without what follows.
TEST_F(PreferencesTest, AFileWithANulByteIsRefusedNamingWhereAndNeverWrittenOver) {
    const fs::path file = dataFolder.Path() / "store";
    // Columns start at 1 and count characters, not bytes. {"age": 3} has ten characters, so the
    // NUL is at column 11. In the second text the two-byte "ë" is the 14th character of its line,
    // which puts the NUL at column 15.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(R"({"age": 3})") + '\0' + R"({"notes": "kept"})", "line 1, column 11"},
        {std::string("{\n  \"name\": \"Zo\u00eb") + '\0' + "\"}", "line 2, column 15"},
    };
    for (const auto& [text, where] : cases) {
        SCOPED_TRACE(where);
        Files::Write(file, text);
        Preferences preferences(file);
        const std::string problem = fmt::format(
            "store cannot be read: there is a NUL byte at {}, and what follows it would be left out", where);
        ExpectProblem(problem);
        EXPECT_THAT(preferences.ReadProblem(), testing::EndsWith(problem));
        // What stands before the NUL is not used either, although in the first case it is a
        // complete object.
        EXPECT_FALSE(preferences.HasKey("age"));

        preferences.SetInt("age", 4);
        EXPECT_FALSE(preferences.Save());
        EXPECT_EQ(Files::Read(file), text);
    }
}

// What is written is read at the next start: indented, a dense file would grow past the limit and stop it.
TEST_F(PreferencesTest, WhatASaveWritesIsReadAgain) {
    const fs::path file = dataFolder.Path() / "store";
    // Builds an object of exactly the given number of bytes. The 3 in the loop leaves room for a
    // comma and the closing "]}", and spaces fill what is too short for another item.
    const auto dense = [](std::size_t bytes, std::string_view item) {
        std::string text = R"({"dense": [)" + std::string(item);
        while (text.size() + item.size() + 3 <= bytes) {
            text.append(",").append(item);
        }
        return text.append(std::string(bytes - text.size() - 2, ' ')).append("]}");
    };
    struct Case {
        std::string text;
        bool isWritten;
    };
    const Case cases[] = {
        {dense(100'000, "1"), true},
        // The new value does not fit even without the indenting, and the file stays as it was.
        {dense(Preferences::kLargestFile, "1"), false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.text.size());
        Files::Write(file, one.text);
        {
            // The block ends the life of the preferences before the file is opened again below.
            Preferences preferences(file);
            ASSERT_EQ(preferences.ReadProblem(), "");
            preferences.SetInt("age", 4);
            EXPECT_EQ(preferences.Save(), one.isWritten);
            if (!one.isWritten) {
                ExpectProblem("more than the 262144 that a start reads");
            }
        }
        if (!one.isWritten) {
            // The same problem is expected once more after the block: the value is still unsaved
            // when the object goes away.
            ExpectProblem("more than the 262144 that a start reads");
        }
        // Opening twice shows that reading the file does not itself change it. Where the save was
        // refused, the age is missing and reads as 0.
        for (int start = 0; start < 2; ++start) {
            Preferences again(file);
            EXPECT_EQ(again.ReadProblem(), "");
            EXPECT_EQ(again.GetInt("age"), one.isWritten ? 4 : 0);
            EXPECT_LE(fs::file_size(file), Preferences::kLargestFile);
        }
    }
}

TEST_F(CredentialStoreTest, WithoutAKeyringSecretsAreEncryptedAndPrivate) {
    // As a file name this key would lead out of the credentials' folder, so it also tests how keys
    // become names.
    Engine::Get<CredentialStore>().Put("../account", "bearer-token");
    RestartEngine();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
        // Masking out the owner's bits must leave nothing, so neither group nor others may have
        // access, to folders as well as files.
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
        if (entry.is_regular_file()) {
            EXPECT_THAT(*Files::Read(entry), testing::Not(testing::HasSubstr("bearer")));
        }
    }
    EXPECT_EQ(Engine::Get<CredentialStore>().Get("../account"), "bearer-token");
    Engine::Get<CredentialStore>().Delete("../account");
    RestartEngine();
    EXPECT_EQ(Engine::Get<CredentialStore>().Get("../account"), std::nullopt);
}

TEST_F(CredentialStoreTest, ALostMasterKeyReadsAsAbsent) {
    Engine::Get<CredentialStore>().Put("account", "token");
    RestartEngine();
    // Without the master key the stored file cannot be decrypted. That counts as no credential
    // plus a logged problem, not as a failure of the caller.
    fs::remove(dataFolder.Path() / "credentials/master.key");
    EXPECT_EQ(Engine::Get<CredentialStore>().Get("account"), std::nullopt);
    ExpectProblem("Ignoring a stored credential");
}

/// Holds one secret, and only while it is unlocked.
struct FakeKeyring : Keyring {
    FakeKeyring(std::optional<std::string>& held, bool isUnlocked) : held(held), isUnlocked(isUnlocked) {}

    // While locked, the left side stops the assignment and the held secret stays. While unlocked,
    // the assigned optional always has a value, so even an empty secret counts as stored.
    bool Store(const std::string&, const std::string& secret) override { return isUnlocked && (held = secret); }
    // A locked keyring and an empty one give the same answer, so a caller cannot tell them apart
    // here.
    std::optional<std::string> Find(const std::string&) override { return isUnlocked ? held : std::nullopt; }
    void Remove(const std::string&) override { held.reset(); }

    std::optional<std::string>& held;
    bool isUnlocked;
};

TEST_F(CredentialStoreTest, TheLatestValueWinsWhenTheKeyringComesAndGoes) {
    std::optional<std::string> held;
    // Each call makes a new store that lasts for one statement, so only the folder and the held
    // secret carry over between steps.
    const auto store = [&](bool isUnlocked) {
        return CredentialStore(dataFolder.Path(), std::make_unique<FakeKeyring>(held, isUnlocked));
    };
    store(true).Put("account", "first");
    EXPECT_TRUE(fs::is_empty(dataFolder.Path()));
    // The keyring is locked and still holds "first", so "second" goes to the folder. The next read
    // must prefer it to the older value in the unlocked keyring.
    store(false).Put("account", "second");
    EXPECT_EQ(store(true).Get("account"), "second");
    // Now the keyring takes the newest value, and the copy of "second" in the folder must no
    // longer win.
    store(true).Put("account", "third");
    EXPECT_EQ(store(true).Get("account"), "third");
    store(true).Delete("account");
    EXPECT_EQ(held, std::nullopt);
}

/// Answers only once it is let go, as a desktop's keyring takes its time, and tells which threads it served.
struct HeldKeyring : Keyring {
    using Served = std::vector<std::pair<std::thread::id, std::string>>;

    HeldKeyring(std::shared_future<void> letGo, Served& served) : letGo(std::move(letGo)), served(served) {}

    bool Store(const std::string&, const std::string& secret) override {
        // The wait is limited, so a store that blocks on the keyring fails the one-second check
        // below instead of hanging the test.
        letGo.wait_for(std::chrono::seconds(2));
        served.emplace_back(std::this_thread::get_id(), secret);
        return true;
    }
    std::optional<std::string> Find(const std::string&) override {
        served.emplace_back(std::this_thread::get_id(), "found");
        return std::nullopt;
    }
    void Remove(const std::string&) override { served.emplace_back(std::this_thread::get_id(), "removed"); }

    std::shared_future<void> letGo;
    // Both the store's thread and the caller append here without a lock, so the test reads the
    // list only after the store is gone.
    Served& served;
};

TEST_F(CredentialStoreTest, TheKeyringIsAskedOnAThreadOfItsOwnInTurn) {
    std::promise<void> letGo;
    HeldKeyring::Served served;
    auto keyring = std::make_unique<HeldKeyring>(letGo.get_future().share(), served);
    const auto start = std::chrono::steady_clock::now();
    {
        CredentialStore store(dataFolder.Path(), std::move(keyring));
        store.Put("account", "first");
        store.Put("account", "second");
        store.Delete("account");
        store.Put("account", "third");
        // Answered from what the store remembers, since the keyring has not finished even the
        // first request.
        EXPECT_EQ(store.Get("account"), "third");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "nothing waits for the keyring";
        letGo.set_value();
        // A key not met yet is looked up once the keyring has done what was asked before.
        EXPECT_EQ(store.Get("other"), std::nullopt);
    }
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::string> secrets;
    for (const auto& [thread, secret] : served) {
        // Compares two truths: the lookup must run on the caller's thread, and every other request
        // on a different one.
        EXPECT_EQ(thread == caller, secret == "found") << secret;
        secrets.push_back(secret);
    }
    // The single "found" belongs to "other", so reading "account" never reached the keyring.
    EXPECT_THAT(secrets, testing::ElementsAre("first", "second", "removed", "third", "found"));
    EXPECT_TRUE(fs::is_empty(dataFolder.Path()));
}

}  // namespace
}  // namespace tarnwick
