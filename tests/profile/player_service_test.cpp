/*
 * Plays sign-ins, uploads and account moves against a scripted backend, and checks which copy of
 * the player wins, what is sent and which files stay on the device. A backend call stays open
 * until the test answers it, so a test starts an action, keeps its promise, answers the calls in
 * the order in which they open, and then looks at the promise, the models and the save folder.
 * Restart() comes before GoOnline(), because the run it begins is offline and has no calls yet.
 */
#include "config/build_info.h"
#include "economy/ledger/purchase_ledger.h"
#include "engine/platform/clock.h"
#include "engine/platform/network.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/time/time_utils.h"
#include "profile/profile_fixture.h"
#include "profile/saving/save_profile_commands.h"
#include "profile/saving/save_with_backend_service.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum InitPlayerResponseStatusCode;

/// A player with a backend.
class PlayerServiceTest : public ProfileTest {
protected:
    // The token is a word that the fixture looks for in the log after each test. Two accounts made
    // with the default id of 1 count as the same one.
    static std::shared_ptr<PlayerAccount> Account(const char* type, int id = 1) {
        return std::make_shared<PlayerAccount>(PlayerAccount{.Token = "secret", .AccountId = id, .Type = type});
    }

    // Copies of the response share its account and profile through pointers, so a change made
    // through one copy shows in the others.
    InitPlayerProfileResponse Remote(int xp, InventoryEntryList inventory = {}) {
        InitPlayerProfileResponse remote{Account("guest"), std::make_shared<PlayerProfile>(), std::move(inventory)};
        remote.Account->Identifier = Player().GuestDeviceIdentifier();
        remote.Profile->Properties.Version = 3;
        remote.Profile->Properties.ProgressionFormatType = "Compressed";
        remote.Profile->Properties.Currencies[CurrencyType::Xp] = xp;
        return remote;
    }

    /// Leaves experience and the progress of cases 1 and 2 on the device.
    void PlayOffline(int xp) {
        Play();
        Player().Properties().Currencies[CurrencyType::Xp] = xp;
        SetProgress(1, "one");
        SetProgress(2, "two");
        Save();
    }

    // The restart drops what is in memory, so the device's side is read from its files. A failed
    // ASSERT ends this helper only, not the calling test.
    void PlayOnline(const InitPlayerProfileResponse& remote) {
        Restart();
        GoOnline();
        const Promise<> playing = Play();
        AnswerSignIn(remote);
        ASSERT_TRUE(playing.IsResolved());
    }

    /// The backend's copy is made ready off the frame thread, and taken in the next frame.
    void AnswerSignIn(const InitPlayerProfileResponse& remote) {
        // Answer() takes the latest sign-in, so one must be open: on an empty queue at() throws.
        // Answered calls stay in the queue, so its size counts the calls since the last Restart().
        backend->inits.Answer().Resolve(remote);
        Step();
    }

    Promise<> SaveWithBackend() { return Run<SavePlayerProfileWithBackendCommand>(); }

    // In these tests the progress of case 1 has id 2, that of case 2 id 4 and that of case 3 id 6.
    std::vector<int> SentIds() const {
        std::vector<int> ids;
        std::ranges::transform(backend->saves.Last().Items, std::back_inserter(ids), &InventoryEntry::Id);
        return ids;
    }

    void SetLedger(const std::vector<std::string>& pending, const std::vector<std::string>& completed) {
        InAppPurchaseTransactionModel ledger;
        for (const std::string& id : pending) {
            ledger.AddPendingTransaction({{.TransactionId = id}});
        }
        for (const std::string& id : completed) {
            ledger.AddCompleteTransaction({{.TransactionId = id}});
        }
        Inventory().SetCompleteTransation(Get<PlayerProgressionService>().Write(ledger.Serialize()));
    }

    std::vector<std::string> PendingPurchases() {
        const auto text =
            Get<PlayerProgressionService>().Read(Inventory().GetProgressionTransaction(), Player().Properties());
        return InAppPurchaseTransactionEntryExtension::Deserialize(text.value()).PendingTransactions.Keys();
    }

    /// A guest with progress signs in to the social network and presses Play.
    Promise<> PlayAfterSocialSignIn() {
        // Ends with the guest's upload still open: Remote(0) has less experience than the 10 on
        // the device, so the device's copy wins and is sent. The caller answers that upload first,
        // and the account query opens after it.
        PlayOffline(10);
        Restart();
        GoOnline();
        Player().FacebookAccessToken = "secret";
        Player().FacebookUserId = "friend";
        const Promise<> playing = Play();
        AnswerSignIn(Remote(0));
        return playing;
    }

    // Asks by the guest's identifier, as PlayerId() may by then name the social account.
    bool HasGuestFiles() { return SaveFolder::Read(PlayerKeys(Player().GuestDeviceIdentifier()).Profile).has_value(); }
};

// The device has 10 experience and two entries in every row. For the same account the higher
// experience decides, then the later save, and with both equal the device wins with more entries
// or as many: the backend's 9 loses even when newer and with 3 entries. Another account's copy
// wins once it has experience, even 5 against 10, unless the guest has just migrated to it. A
// guest account from the backend does not replace a social one, even with 99.
TEST_F(PlayerServiceTest, ChoosesBetweenTheTwoCopies) {
    struct Row {
        const char* why;
        const char* localType;
        const char* remoteType;
        // remoteIsNewerBy is added to the device's save date, so -1 makes the backend's copy the
        // older one.
        int remoteId, remoteXp, remoteIsNewerBy, remoteEntries;
        InitPlayerResponseStatusCode expected;
        bool isMigrating = false;
    };
    const Row rows[] = {
        {"more experience here", "guest", "guest", 1, 9, 1, 3, PendrelMerged},
        {"more experience there", "guest", "guest", 1, 11, -1, 0, PendrelUnmerged},
        {"newer here", "guest", "guest", 1, 10, -1, 3, PendrelMerged},
        {"newer there", "guest", "guest", 1, 10, 1, 0, PendrelUnmerged},
        {"more entries here", "guest", "guest", 1, 10, 0, 1, PendrelMerged},
        {"a tie", "guest", "guest", 1, 10, 0, 2, PendrelMerged},
        {"an unused social account", "guest", "facebook", 2, 0, 0, 0, PendrelMerged},
        {"a used social account", "guest", "facebook", 2, 5, 0, 0, PendrelUnmerged},
        {"a used social account that ties", "guest", "facebook", 2, 10, 0, 2, PendrelUnmerged},
        {"one just migrated", "guest", "facebook", 2, 5, 0, 0, PendrelMerged, true},
        {"the same social account", "facebook", "facebook", 1, 5, 0, 0, PendrelMerged},
        {"another social account", "facebook", "facebook", 2, 5, 0, 0, PendrelUnmerged},
        {"a guest there", "facebook", "guest", 1, 99, 0, 0, Local},
    };
    for (const Row& row : rows) {
        Restart();
        PlayOffline(10);
        Get<IPlayerAccountDataStrategy>().SavePlayerAccount(Account(row.localType));
        InitPlayerProfileResponse remote = Remote(row.remoteXp, InventoryEntryList(row.remoteEntries));
        remote.Account = Account(row.remoteType, row.remoteId);
        remote.Profile->Properties.LastSaveDate = Player().Properties().LastSaveDate + row.remoteIsNewerBy;
        GoOnline();
        Player().GuestAccountForMigrate = row.isMigrating;
        // Taken before the sign-in, which may change PlayerId() and replace the file.
        const std::string profileKey = PlayerKeys(Player().PlayerId()).Profile;
        const auto deviceProfile = SaveFolder::Read(profileKey);

        const auto chosen = Get<IPlayerService>().InitializePlayerProfile();
        // A second call during a sign-in gets the same promise, so both callers see one result.
        EXPECT_TRUE(Get<IPlayerService>().InitializePlayerProfile() == chosen);
        AnswerSignIn(remote);
        EXPECT_EQ(chosen.Value().StatusCode, row.expected) << row.why;
        EXPECT_EQ(chosen.Value().Profile->Properties.Balance(CurrencyType::Xp),
                  row.expected == PendrelUnmerged ? row.remoteXp : 10)
            << row.why;
        // A merge keeps the device's progress but takes the backend's account.
        EXPECT_EQ(chosen.Value().Account->Type, row.expected == Local ? row.localType : row.remoteType) << row.why;
        EXPECT_EQ(backend->saves.size(), row.expected == PendrelMerged ? 1 : 0) << row.why;
        if (row.expected == PendrelUnmerged) {
            // The number at the end of the name depends on earlier rows, so only the prefix and
            // the bytes are compared.
            const bool kept = std::ranges::any_of(SavedFiles(), [&](const auto& file) {
                return file.first.starts_with(profileKey + ".device") && file.second == deviceProfile;
            });
            EXPECT_TRUE(kept) << row.why << ": the device's files are kept before they are replaced";
        }
    }
}

TEST_F(PlayerServiceTest, OnlyTheNewestCopiesOfWhatSignInsReplacedAreKept) {
    // Each sign-in replaces one side: the device's files with the backend's copy that is ahead, or the backend's copy,
    // which ties with the device's, with the device's.
    for (const bool isBackendAhead : {true, false}) {
        SCOPED_TRACE(isBackendAhead);
        // Starts the second pass with an empty folder, so its copies are numbered from 1 again.
        std::filesystem::remove_all(SaveFolder::ProfileSaveFolderPath());
        std::map<int, std::map<std::string, std::string>> keptBySignIn;
        for (int signIn = 1; signIn <= 8; ++signIn) {
            Restart();
            PlayOffline(10);
            SetProgress(1, fmt::format("played {}", signIn));
            Save();
            // 11 beats the device's 10. With 10, the equal date set below and two entries on both
            // sides, the copies tie and the device's wins.
            InitPlayerProfileResponse remote = Remote(isBackendAhead ? 11 : 10, InventoryEntryList(2));
            remote.Profile->Properties.LastSaveDate = Player().Properties().LastSaveDate;
            remote.Received = fmt::format(R"({{"profile": "the backend's copy {}"}})", signIn);
            const std::map<std::string, std::string> device = SavedFiles();
            PlayOnline(remote);

            // The files that one sign-in kept have one number.
            const std::string suffix = fmt::format(".{}{}", isBackendAhead ? "device" : "gateway", signIn);
            if (isBackendAhead) {
                keptBySignIn[signIn] = {{Keys().Profile + suffix, device.at(Keys().Profile)},
                                        {Keys().Inventory + suffix, device.at(Keys().Inventory)}};
            } else {
                keptBySignIn[signIn] = {{Keys().Profile + suffix, remote.Received}};
            }
            // Three are kept: after sign-in 4 number 1 goes, which leaves 2, 3 and 4. Up to
            // sign-in 3 the key is 0 or less and nothing is erased.
            keptBySignIn.erase(signIn - 3);
            std::map<std::string, std::string> expected;
            for (const auto& [number, files] : keptBySignIn) {
                expected.insert(files.begin(), files.end());
            }
            std::map<std::string, std::string> kept = SavedFiles();
            // Drops the player's current files but keeps copies of both kinds, so one taken of the
            // wrong side would show.
            std::erase_if(kept, [](const auto& file) {
                return file.first.find(".device") == std::string::npos &&
                       file.first.find(".gateway") == std::string::npos;
            });
            EXPECT_EQ(kept, expected) << "after sign-in " << signIn;
        }
    }
}

TEST_F(PlayerServiceTest, AWrongBackendSettingDoesNotKeepThePlayerOut) {
    BuildInfo::UpdateData(std::string_view(R"({"client.vendric.app.BackendCommunicationEnabled": []})"));
    EXPECT_TRUE(Play().IsResolved());
    ExpectProblem("BackendCommunicationEnabled] holds a list");
}

TEST_F(PlayerServiceTest, AMergeUploadsWhatWasPlayedOfflineUntilItArrives) {
    PlayOffline(10);
    // Taken before the changes below, so the backend knows cases 1 and 2 as first played. Case 2
    // has changed since and case 3 is new, which leaves ids 4 and 6 to send.
    const InitPlayerProfileResponse remote = Remote(5, Inventory().InventoryEntries);
    SetProgress(2, "further");
    SetProgress(3, "three");
    Save();

    PlayOnline(remote);
    EXPECT_THAT(SentIds(), ElementsAre(4, 6));
    EXPECT_EQ(backend->saves.Last().Profile->Properties.Balance(CurrencyType::Xp), 10);
    backend->saves.Answer().Reject("time-out");
    ExpectProblem("with backend Failed");

    // The refused entries are still owed, so the same two go again although nothing was played in
    // between.
    SaveWithBackend();
    EXPECT_EQ(backend->saves.size(), 2);
    EXPECT_THAT(SentIds(), ElementsAre(4, 6));
}

// The winner's ledger stays and takes over the loser's pending purchases, except those it has
// completed itself. When the device wins with 10 against 5, it keeps "here" and "granted there"
// and adds "there"; "granted here" is already completed on its side.
TEST_F(PlayerServiceTest, PendingPurchasesOfTheLosingCopyAreKept) {
    for (const bool backendWins : {false, true}) {
        Restart();
        PlayOffline(10);
        SetLedger({"there", "granted here"}, {"granted there"});
        const InitPlayerProfileResponse remote = Remote(backendWins ? 20 : 5, Inventory().InventoryEntries);
        SetLedger({"here", "granted there"}, {"granted here"});
        Save();

        PlayOnline(remote);
        EXPECT_THAT(PendingPurchases(),
                    testing::UnorderedElementsAre("here", "there", backendWins ? "granted here" : "granted there"));
    }
}

TEST_F(PlayerServiceTest, ABackendCopyInTheOldFormatIsConvertedOnBothSides) {
    InventoryModel plain;
    plain.SetProgressionForCase(1, "case1", "{}");
    const InitPlayerProfileResponse remote = Remote(5, plain.InventoryEntries);
    remote.Profile->Properties.ProgressionFormatType = "PlainText";
    PlayOnline(remote);
    EXPECT_EQ(Progress(1), "{}");
    // Nothing was played since the sign-in, yet case 1 is sent, because its text was converted and
    // the backend still has the old one.
    Save({.SaveRemotely = true});
    EXPECT_THAT(SentIds(), ElementsAre(2));
}

TEST_F(PlayerServiceTest, WhatChangesDuringABackendSaveGoesWithTheNext) {
    PlayOnline(Remote(5));
    EXPECT_TRUE(SaveWithBackend().IsResolved());
    EXPECT_THAT(backend->saves, IsEmpty());

    SetProgress(1, "one");
    SetProgress(2, "two");
    Save({.SaveRemotely = true});
    // The open upload carries the earlier text of case 2. Its success may settle only what it
    // carried, so id 4 stays owed and id 2 does not.
    SetProgress(2, "further");
    Save();
    // A save during another is not queued: it logs a problem, sends nothing and still ends well.
    EXPECT_TRUE(SaveWithBackend().IsResolved());
    ExpectProblem("currently saving");
    backend->saves.Answer().Resolve({});

    SaveWithBackend();
    EXPECT_THAT(SentIds(), ElementsAre(4));
    backend->saves.Answer().Resolve({});
    SaveWithBackend();
    EXPECT_EQ(backend->saves.size(), 2);
}

TEST_F(PlayerServiceTest, ASaveThatWasSkippedOrReplacedByASignInIsStillOwed) {
    GoOnline();
    Play();
    backend->inits.Answer().Reject("time-out");
    SetProgress(1, "one");
    Save();

    Engine::Get<Network>().SetReachability(NetworkReachability::NotReachable);
    EXPECT_TRUE(SaveWithBackend().IsResolved());
    // Without a connection the command above ends well though nothing was sent; MustComplete turns
    // the same case into a rejection.
    const auto strict = Get<IPlayerService>().SavePlayerProfile({.MustComplete = true});
    EXPECT_EQ(ErrorAs<SavePlayerProfileException>(strict.Reason()).value().StatusCode,
              SavePlayerResponseStatusCode::NoConnection);

    GoOnline();
    // No sign-in has succeeded in this run, so the save opens one first. The save that waited for
    // it then fails instead of sending, and its entry stays owed.
    const Promise<> replaced = SaveWithBackend();
    AnswerSignIn(Remote(0));
    EXPECT_FALSE(replaced.IsResolved());
    EXPECT_THAT(log.TakeProblems(), testing::Contains(testing::HasSubstr("with backend Failed")));

    SaveWithBackend();
    EXPECT_THAT(SentIds(), ElementsAre(2));
}

TEST_F(PlayerServiceTest, AfterAFailedSignInTheFirstUploadCarriesWhatWasPlayedOffline) {
    PlayOffline(10);
    Restart();
    GoOnline();
    Play();
    backend->inits.Answer().Reject("time-out");
    // Opens a second sign-in instead of an upload. Once that is answered, the device's 10 wins
    // over 5 and this save fails, but both cases stay owed.
    Save({.SaveRemotely = true});
    AnswerSignIn(Remote(5));
    ExpectProblem("with backend Failed");

    SaveWithBackend();
    EXPECT_THAT(SentIds(), ElementsAre(2, 4));
}

// The guest was signed in before the player changed. The new player's own sign-in is either
// impossible or refused, so no save may go out on the strength of the guest's.
TEST_F(PlayerServiceTest, ASaveNeverGoesToThePreviousPlayersAccount) {
    for (const auto reachability : {NetworkReachability::NotReachable, NetworkReachability::LocalAreaNetwork}) {
        PlayOnline(Remote(5));
        Player().Reset();
        Player().FacebookAccessToken = "secret";
        Player().FacebookUserId = "friend";
        Get<IPlayerAccountDataStrategy>().SavePlayerAccount(Account("facebook"));
        Engine::Get<Network>().SetReachability(reachability);
        const Promise<> playing = Play();
        // Offline, Play() opens no sign-in, and Answer() would return the one that PlayOnline()
        // has already answered.
        if (reachability != NetworkReachability::NotReachable) {
            backend->inits.Answer().Reject("time-out");
        }
        ASSERT_TRUE(playing.IsResolved());

        GoOnline();
        Save({.SaveRemotely = true});
        EXPECT_THAT(backend->saves, IsEmpty());
        log.TakeProblems();
    }
}

TEST_F(PlayerServiceTest, AnAccountQueryThatWasNotSentMigratesNobody) {
    const Promise<> playing = PlayAfterSocialSignIn();
    // Another call loses the authorisation, so a sign-in is sent in the query's place.
    Get<PendrelBackendRequestStrategy>().Request();
    // Comes before the upload is answered, so the authorisation is already gone when the query's
    // turn comes.
    backend->reset.Reject(PendrelBackendRequestException("Unauthorized", 401));
    backend->saves.Answer().Resolve({});
    AnswerSignIn(Remote(10));

    EXPECT_THAT(log.TakeProblems(), testing::Contains(testing::HasSubstr("was not sent")));
    EXPECT_FALSE(playing.IsResolved());
    // A query without an answer must not pass for "no such account", which would start a
    // migration.
    EXPECT_THAT(backend->migrations, IsEmpty());
    EXPECT_TRUE(HasGuestFiles());
}

// The calls open one after another: upload, account query, migration, sign-in. The guest's files
// go only when the migration has been answered, so until then the progress is still on the device.
TEST_F(PlayerServiceTest, AGuestMovesToANewSocialAccount) {
    const Promise<> playing = PlayAfterSocialSignIn();
    const SavePlayerProfileRequest uploaded = backend->saves.Last();
    backend->saves.Answer().Resolve({});
    backend->queries.Answer().Resolve({.Exist = false});
    EXPECT_TRUE(HasGuestFiles());
    backend->migrations.Answer().Resolve({});
    EXPECT_FALSE(HasGuestFiles());

    EXPECT_EQ(backend->inits.Last().FacebookToken, "secret");
    AnswerSignIn({Account("facebook"), uploaded.Profile, uploaded.Items});
    EXPECT_TRUE(playing.IsResolved());
    EXPECT_EQ(Progress(2), "two");
    EXPECT_FALSE(Player().GuestAccountForMigrate);
}

TEST_F(PlayerServiceTest, AnExistingSocialAccountLeavesTheGuestAlone) {
    const Promise<> playing = PlayAfterSocialSignIn();
    backend->saves.Answer().Resolve({});
    backend->queries.Answer().Resolve({.Exist = true});
    // The social account has experience of its own, so its 3 replaces the guest's 10 and nothing
    // is left to upload.
    AnswerSignIn({Account("facebook"), Remote(3).Profile, {}});
    EXPECT_TRUE(playing.IsResolved());
    EXPECT_EQ(Player().Properties().Balance(CurrencyType::Xp), 3);
    EXPECT_THAT(Inventory().InventoryEntriesToSave, IsEmpty());
    EXPECT_TRUE(HasGuestFiles());
}

TEST_F(PlayerServiceTest, AGuestWhoseProgressDidNotArriveIsNotMigratedAndPlaysOnWithIt) {
    const Promise<> playing = PlayAfterSocialSignIn();
    int failures = 0;
    Get<InitializePlayerProfileFailedSignal>().Add([&] { ++failures; });
    backend->saves.Answer().Reject("time-out");
    // The refused upload is the one problem: playing on as the guest is what a device without the backend does.
    EXPECT_EQ(log.TakeProblems().size(), 1);
    EXPECT_TRUE(playing.IsResolved());
    EXPECT_EQ(failures, 0);
    // Without the upload there is no query, and so no migration that could leave the unsent
    // progress behind.
    EXPECT_THAT(backend->queries, IsEmpty());
    EXPECT_TRUE(HasGuestFiles());
    EXPECT_TRUE(Player().GetPlayerAccount()->IsGuest());
    EXPECT_TRUE(Player().LoggedInToFacebook());
    EXPECT_FALSE(Player().InitGuestAccount);
}

// Waits are given in fractions of the configured delay. A finished upload starts the count again:
// 0.6 before it and 0.6 after make 1.2 in all but no request, and the next 0.6 brings the time
// since the upload to 1.2 and one request.
TEST_F(PlayerServiceTest, AutomaticSavesFollowTheDelayThePauseAndTheSwitch) {
    PlayOnline(Remote(5));
    int requests = 0;
    Get<SavePlayerProfileWithBackendSignal>().Add([&] { ++requests; });
    // Asked for only so that it exists; the test does not call it.
    Get<SaveWithBackendService>();
    const auto wait = [&](double delays) {
        Engine::Get<Clock>().Skip(
            std::chrono::seconds(static_cast<int>(delays * BuildInfo::SaveWithBackendDelayInMinutes() * 60)));
        RunFor(2);
    };

    wait(1);
    ExpectProblem("it's disable");
    Run<EnableAutoSaveWithBackendCommand>();
    wait(0.6);
    Save({.SaveRemotely = true});
    backend->saves.Answer().Resolve({});
    wait(0.6);
    EXPECT_EQ(requests, 0);
    wait(0.6);
    EXPECT_EQ(requests, 1);

    Get<ApplicationPauseSignal>().Dispatch(true);
    Get<ApplicationPauseSignal>().Dispatch(false);
    Get<ApplicationQuitSignal>().Dispatch();
    EXPECT_EQ(requests, 3);
}

}  // namespace
}  // namespace tarnwick
