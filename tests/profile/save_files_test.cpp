/*
 * Plays through whole sessions against real save files: Play() loads the player, Advance() changes
 * level and progress, Save() writes them, and a restart shows what the files alone bring back. Two
 * files, profile and inventory, make up one save, so much of the checking is about keeping them a
 * matching pair through failed writes, power cuts, damage, old formats and newer versions. Faults
 * are injected by intercepting file operations or by editing the files between steps. A test that
 * must show a file untouched takes a snapshot with SavedFiles() first and compares names and bytes
 * afterwards.
 */
#include <sys/stat.h>

#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "frame/time/time_utils.h"
#include "profile/migration/migration_commands.h"
#include "profile/profile_fixture.h"
#include "profile/reset_player_commands.h"
#include "profile/saving/save_profile_commands.h"
#include "support/deadline.h"
#include "support/power_cut.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Pair;

// The order matters to the tests: entry 0 holds the stars of case 4, and entry 1 its details,
// "{}". Neither has an id, so loading must derive one.
constexpr std::string_view kPlainTextInventory = R"({"inventoryEntries": [
    {"static_id": "case4", "type": "ProgressionEntry", "properties": {"progression": "{\"stars\":4}"}},
    {"static_id": "case4", "type": "ProgressionDetailsEntry", "properties": {"progression": "{}"}}]})";

/// A player on a device without a backend.
class SaveFiles : public ProfileTest {
protected:
    // The level goes to the profile and the same number to case 1 in the inventory, so unequal
    // numbers after a load mean that the two files come from different saves.
    void Advance(int level) {
        Player().Properties().CurrentLevel = level;
        SetProgress(1, std::to_string(level));
    }

    // A failed ASSERT_TRUE leaves only this helper, before anything is changed or saved; the
    // calling test carries on.
    void PlayAndSave(int level) {
        ASSERT_TRUE(Play().IsResolved());
        Advance(level);
        Save();
    }

    void RestartAndPlay() {
        Restart();
        ASSERT_TRUE(Play().IsResolved());
    }

    IPlayerAccountDataStrategy& Accounts() { return Get<IPlayerAccountDataStrategy>(); }
};

TEST_F(SaveFiles, ANewPlayerStartsFromTheTemplateAndKeepsEverythingAcrossARestart) {
    int setAside = 0;
    Get<SaveFileSetAsideSignal>().Add([&] { ++setAside; });
    namespace fs = std::filesystem;
    // A data folder and save folder that were there before the game, open to everyone.
    fs::create_directories(SaveFolder::ProfileSaveFolderPath());
    // Both folders start with mode 0755, so the owner-only check further down proves that saving
    // narrows a save folder it did not create.
    for (const fs::path& folder : {dataFolder.Path(), SaveFolder::ProfileSaveFolderPath()}) {
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    }
    PlayAndSave(1);
    EXPECT_EQ(Player().Properties().Balance(CurrencyType::Soft), 250);
    Player().Properties().Currencies[CurrencyType::Xp] = 40;
    Player().Properties().LastAccessedCaseId = "café 漢字 \U0001F50D";
    SetProgress(2, "café");
    Save();
    // Saving stamps "lSD" with the current epoch time.
    EXPECT_EQ(ReadGzipped(Keys().Profile)["properties"]["lSD"], TimeUtils::GetCurrentEpochTime());
    const std::string profileText = Gunzip(SaveFolder::Read(Keys().Profile).value());
    // The cast is needed because char may be signed: a byte from 0x80 up would then be negative
    // and pass the comparison.
    EXPECT_TRUE(std::ranges::all_of(profileText, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }));
    // The raw literal keeps its backslashes. U+1F50D lies beyond 16 bits and is written as two
    // surrogates: 0xF50D remains after subtracting 0x10000, its upper bits 0x3D give d83d and its
    // lower ten bits 0x10D give dd0d.
    EXPECT_THAT(profileText, HasSubstr(R"(caf\u00e9 \u6f22\u5b57 \ud83d\udd0d)"));
    EXPECT_EQ(fs::status(SaveFolder::ProfileSaveFolderPath()).permissions(), fs::perms::owner_all);
    for (const auto& file : fs::directory_iterator(SaveFolder::ProfileSaveFolderPath())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file.path();
    }

    RestartAndPlay();
    EXPECT_EQ(Player().Properties().CurrentLevel, 1);
    EXPECT_EQ(Player().Properties().Balance(CurrencyType::Xp), 40);
    EXPECT_EQ(Player().Properties().LastAccessedCaseId, "café 漢字 \U0001F50D");
    EXPECT_EQ(Progress(1), "1");
    EXPECT_EQ(Progress(2), "café");
    EXPECT_EQ(SavedFiles().size(), 2);
    EXPECT_EQ(setAside, 0);
}

TEST_F(SaveFiles, FilesOfTheGzipProgramAndPlainFilesLoad) {
    // The profile is gzipped, while the inventory is bare JSON behind a UTF-8 byte order mark, so
    // neither the wrapping nor the mark may stop a load.
    SaveFolder::Write({{Keys().Profile, FromBase64("H4sICLFgM2sAA3Byb2ZpbGUuanNvbgCrVkpMTs4vzSuJz0xRsjLVUSooyi9ILSrJTC1"
                                                   "WsqpWKlOyMtZRSvZRsrIEUiCR4Py0EiUrw1qgSrcQJSsl5/zcgqLU4uLUFKXaWi4A"
                                                   "wyAnEk8AAAA=")},
                       {Keys().Inventory, "\xEF\xBB\xBF{}"}});
    Play();
    EXPECT_EQ(Player().Properties().CurrentLevel, 9);
    // One for each change of reader.
    EXPECT_THAT(log.TakeProblems(), testing::AllOf(testing::SizeIs(2), Each(HasSubstr("Reader was not valid"))));
}

TEST_F(SaveFiles, ALegacySaveLoadsWithItsOldNamesKeysIdsAndFormat) {
    // This file occupies the name that the converted profile needs. It has to be moved away, not
    // overwritten, which the last check confirms by finding its bytes under some name.
    WriteGzipped(Keys().Profile, "in the way");
    WriteGzipped("PlayerInventory", kPlainTextInventory);
    // The space at the start of " lastContentGateTimestamp" belongs to the old key; without it the
    // value 5 would not be tested under the name such saves use.
    WriteGzipped("PlayerProfile", R"({"properties": {"version": 1, "currentLevel": 6, "currencies": {"Soft": 70},
        "timers": {"lab": {"timestamp": 99, "completed": true}}, " lastContentGateTimestamp": 5,
        "settings": {"MUSIC_ENABLED": false}, "lastCompletedTutorialStep": 8, "progressionFormatType": "PlainText"}})");

    // The second start finds what the first has converted: short keys, but still the old version.
    for (int start = 0; start < 2; ++start) {
        RestartAndPlay();
        const PlayerProfileProperties& properties = Player().Properties();
        EXPECT_EQ(properties.Version, 3);
        EXPECT_EQ(properties.CurrentLevel, 6);
        EXPECT_EQ(properties.Balance(CurrencyType::Soft), 70);
        EXPECT_EQ(properties.GetTimer("lab")->Timestamp, 99);
        EXPECT_EQ(properties.LastContentGateTimeStamp, 5);
        EXPECT_FALSE(properties.GetSettingsValue("MUSIC_E", true));
        EXPECT_TRUE(properties.IsTutorialCompleted());
        // The id is worked out from the static id: the details of "case4" get 2 * 4 + 1 = 9.
        EXPECT_EQ(Inventory().InventoryEntries.at(1).Id, 9);
        EXPECT_EQ(Progress(4), R"({"stars":4})");
    }
    EXPECT_THAT(SavedFiles(), Contains(Pair(testing::_, Gzip("in the way"))));
}

TEST_F(SaveFiles, AProfileWithoutAFormatKeepsItsEntriesAndReadsBackItsNextSave) {
    WriteGzipped(Keys().Inventory, kPlainTextInventory);
    WriteGzipped(Keys().Profile, R"({"properties": {"v": 3, "c": {"Soft": 5}}})");
    // This save adds progress for case 1 beside the plain-text entry of case 4. Both must be
    // readable under the one format the profile then records, or one of them would be lost.
    PlayAndSave(2);
    RestartAndPlay();
    EXPECT_EQ(Progress(1), "2");
    EXPECT_EQ(Progress(4), R"({"stars":4})");
}

TEST_F(SaveFiles, ProgressInAnUnknownFormatIsNotPlayedOver) {
    WriteGzipped(Keys().Inventory, kPlainTextInventory);
    WriteGzipped(Keys().Profile, R"({"properties": {"v": 4, "c": {"Soft": 5}, "pFT": "Cuneiform"}})");
    const auto before = SavedFiles();

    EXPECT_FALSE(Play().IsResolved());
    ExpectProblem("The device's copy of the player stores its progress in the format \"Cuneiform\"");
    // Saving after a failed play must write nothing, since what is in memory does not include the
    // progress that could not be read.
    Save();
    EXPECT_EQ(SavedFiles(), before);
}

TEST_F(SaveFiles, ADamagedOrMissingKeyChainDoesNotOrphanTheGuest) {
    const std::filesystem::path keyChain = Engine::Options().dataFolder / "keyChainStore.dat";
    PlayAndSave(5);
    // The guest's save stays at level 5 while the social player's, the later one, is at 6. Reading
    // "5" below therefore shows that the guest's own files were found again, not simply the
    // newest.
    Player().FacebookUserId = "1234";
    PlayAndSave(6);
    for (const bool isMissing : {false, true}) {
        SCOPED_TRACE(isMissing ? "missing" : "garbled");
        if (isMissing) {
            std::filesystem::remove(keyChain);
        } else {
            Files::Write(keyChain, "garbled");
        }
        // The second start reads the keychain that the first has repaired.
        for (int start = 0; start < 2; ++start) {
            RestartAndPlay();
            EXPECT_EQ(Progress(1), "5");
        }
    }
}

TEST_F(SaveFiles, TheFormattingStepConvertsOnceAndLeavesAnUnknownFormatAlone) {
    // The sequence holds just the step under test and the closing command, so no other migration
    // step can account for the result. The closing command comes last because it ends the
    // migration.
    commands->Bind<StartPlayerProfileMigrationSignal>()
        .InSequence()
        .To<PlayerProgressionFormattingMigrationStepCommand, EndPlayerProfileMigrationCommand>();
    injector->BindSingletons<EndPlayerProfileMigrationSignal>();
    // Each call writes a new profile but leaves the inventory as the call before left it. It
    // returns the recorded format and the stored text of entry 1, the details.
    const auto migrate = [&](const std::string& format) {
        WriteGzipped(Keys().Profile,
                     R"({"properties": {"currentLevel": 6, "progressionFormatType": ")" + format + "\"}}");
        EXPECT_TRUE(Run<MigratePlayerProfileCommand>().IsResolved());
        EXPECT_EQ(ReadGzipped(Keys().Profile)["properties"]["cL"], 6);
        return std::pair(
            ReadGzipped(Keys().Profile)["properties"]["pFT"].AsString(),
            ReadGzipped(Keys().Inventory)["inventoryEntries"].Items().at(1)["properties"]["progression"].AsString());
    };

    // Written once for all three calls. The unknown format leaves "{}" alone, the second call
    // compresses it, and the third meets compressed text under a profile that says "PlainText",
    // where compressing again would make the progress unreadable.
    WriteGzipped(Keys().Inventory, kPlainTextInventory);
    EXPECT_THAT(migrate("Cuneiform"), Pair("Cuneiform", "{}"));
    EXPECT_THAT(migrate("PlainText"), Pair("Compressed", ToBase64(Gzip("{}"))));
    // As if the game had died between the two files.
    EXPECT_THAT(migrate("PlainText"), Pair("Compressed", ToBase64(Gzip("{}"))));
}

TEST_F(SaveFiles, TheVersionTwoStepLeavesEverySaveAsItIs) {
    commands->Bind<StartPlayerProfileMigrationSignal>()
        .InSequence()
        .To<V2PlayerProfileMigrationStepCommand, EndPlayerProfileMigrationCommand>();
    injector->BindSingletons<EndPlayerProfileMigrationSignal>();
    WriteGzipped(Keys().Inventory, kPlainTextInventory);
    // One version below the step's own, one equal to it and one above.
    for (const std::string version : {"1", "2", "3"}) {
        SCOPED_TRACE(version);
        WriteGzipped(Keys().Profile, R"({"properties": {"v": )" + version + R"(, "pFT": "PlainText"}})");
        const auto before = SavedFiles();
        EXPECT_TRUE(Run<MigratePlayerProfileCommand>().IsResolved());
        EXPECT_EQ(SavedFiles(), before);
    }
}

TEST_F(SaveFiles, WhicheverStepOfASaveFailsEachFileIsOldOrNewAndTheFailureIsReported) {
    PlayAndSave(2);
    // Each round lets one more file operation succeed before the failure. The loop ends with the
    // first save that finishes before reaching the failing step.
    for (int failingStep = 0;; ++failingStep) {
        Advance(3);
        std::vector<FileOperation> steps;
        // The listeners hold copies of this promise, and the checks below read the outcome through
        // the original, so the copies share one state.
        Promise<> saved;
        Get<SavePlayerProfileSucceededSignal>().Add([saved] { saved.Resolve(); });
        Get<SavePlayerProfileFailedSignal>().Add([saved] { saved.Reject("failed"); });
        {
            const FileInterceptor fullDisk([&](FileOperation operation, const std::filesystem::path&) {
                steps.push_back(operation);
                // The operation is recorded before the test, so in round 0 the list has one
                // element and the very first operation fails.
                return std::ssize(steps) == failingStep + 1 ? ENOSPC : 0;
            });
            Save();
        }
        if (std::ssize(steps) <= failingStep) {
            using enum FileOperation;
            // Both files are staged and synced, and the folder with them, before either is
            // renamed. Renaming earlier could put a file in place whose contents or companion had
            // not reached the disk.
            EXPECT_THAT(steps, testing::ElementsAre(Create, Write, Sync, Create, Write, Sync, SyncFolder, Rename,
                                                    Rename, SyncFolder));
            EXPECT_TRUE(saved.IsResolved());
            break;
        }
        EXPECT_TRUE(saved.IsFailed());
        ExpectProblem("No space left");
        {
            // The next save, failing as it writes the profile, must not take away what the failed one left staged.
            int creates = 0;
            const FileInterceptor stillFull([&](FileOperation operation, const std::filesystem::path&) {
                return operation == FileOperation::Create && ++creates == 2 ? ENOSPC : 0;
            });
            Save();
            ExpectProblem("No space left");
        }

        // Once the first file is in place, the next start puts the second one beside it.
        constexpr int kFirstRename = 7;
        RestartAndPlay();
        // Counting from 0, the renames are steps 7 and 8. A failure at 7 leaves both old files. At
        // 8 the new inventory is in place and its staged profile is brought in; at 9 both are
        // there already.
        EXPECT_EQ(Progress(1), failingStep > kFirstRename ? "3" : "2");
        EXPECT_EQ(Player().Properties().CurrentLevel, failingStep > kFirstRename ? 3 : 2);
        EXPECT_EQ(SavedFiles().size(), 2);
        // Puts the old state back, so that the next round again tells level 2 from level 3.
        PlayAndSave(2);
    }
}

/// After a power cut at any step of a run of saves, the next start finds the last save or one before it, whole.
TEST_F(SaveFiles, APowerCutAtAnyStepOfTheSavesLeavesOneWholeSave) {
    PlayAndSave(2);
    // Recording starts after the save of level 2, which is why 2 is a valid find when the power
    // goes early.
    PowerCut cut(Engine::Options().dataFolder);
    for (int level = 3; level <= 5; ++level) {
        Advance(level);
        Save();
    }
    // The restarts below write files too, and those writes are not part of the run being examined.
    cut.Stop();
    std::set<int> found;
    // Both ends count: 0 steps is the disk before the run, and cut.Steps() the disk after all of
    // it.
    for (std::size_t steps = 0; steps <= cut.Steps(); ++steps) {
        // One number of steps can leave several disks, since writes not yet synced may or may not
        // have reached the storage.
        for (const PowerCut::Disk& disk : cut.After(steps)) {
            cut.Restore(disk);
            RestartAndPlay();
            const int level = Player().Properties().CurrentLevel;
            EXPECT_EQ(Progress(1), std::to_string(level)) << "after " << steps << " steps";
            found.insert(level);
            log.TakeProblems();
        }
    }
    // A set keeps one of each level in order. Requiring all four also shows that the cuts really
    // fell between the saves, not just before or after them.
    EXPECT_THAT(found, testing::ElementsAre(2, 3, 4, 5));
}

TEST_F(SaveFiles, AFullDiskFailsTheFirstPlayButNotTheNext) {
    std::vector<SaveProblem> failures;
    Get<InitializePlayerProfileFailedSignal>().Add([&](SaveProblem problem) { failures.push_back(problem); });
    // Asked for while files can still be written, so that the full disk is met by the save files
    // and not by the storing of the identifier.
    Player().GuestDeviceIdentifier();
    {
        const FileInterceptor fullDisk([](FileOperation, const std::filesystem::path&) { return ENOSPC; });
        EXPECT_FALSE(Play().IsResolved());
    }
    ExpectProblem("No space left");
    EXPECT_THAT(failures, testing::ElementsAre(SaveProblem::NoSpace));
    // The same run plays again without a restart, so the failure must not be remembered.
    EXPECT_TRUE(Play().IsResolved());
}

TEST(SaveProblems, TheCauseIsTakenFromTheError) {
    const auto systemError = [](int code) {
        return std::make_exception_ptr(std::system_error(code, std::generic_category(), "Cannot write a save file"));
    };
    // As a reader that names what it was reading throws it.
    const auto wrapped = [](const Error& cause) {
        try {
            try {
                std::rethrow_exception(cause);
            } catch (...) {
                std::throw_with_nested(std::runtime_error("The case \"regatta_cup\" cannot be opened"));
            }
        } catch (...) {
            return std::current_exception();
        }
        return Error();
    };
    // A used-up quota counts as a full disk and a read-only file system as a lack of permission.
    // In a wrapped error the inner cause decides, and where that says nothing, as with no error at
    // all, the answer is Unknown.
    const std::pair<Error, SaveProblem> cases[] = {
        {systemError(ENOSPC), SaveProblem::NoSpace},
        {systemError(EDQUOT), SaveProblem::NoSpace},
        {systemError(EACCES), SaveProblem::NoPermission},
        {systemError(EROFS), SaveProblem::NoPermission},
        {systemError(EIO), SaveProblem::Unknown},
        {std::make_exception_ptr(DecodeError("Damaged gzip stream")), SaveProblem::Damaged},
        {std::make_exception_ptr(JsonError("the profile lacks its balances")), SaveProblem::Damaged},
        {MakeError("The player's progress is stored in an unknown format"), SaveProblem::Unknown},
        {nullptr, SaveProblem::Unknown},
        {wrapped(std::make_exception_ptr(DecodeError("Damaged gzip stream"))), SaveProblem::Damaged},
        {wrapped(systemError(EACCES)), SaveProblem::NoPermission},
        {wrapped(MakeError("its structure is missing")), SaveProblem::Unknown},
    };
    for (const auto& [error, problem] : cases) {
        EXPECT_EQ(SaveProblemOf(error), problem) << MessageOf(error);
    }
}

TEST_F(SaveFiles, ADamagedFileIsKeptAsideWithItsCompanionAndThePlayerIsTold) {
    int told = 0;
    Get<SaveFileSetAsideSignal>().Add([&] { ++told; });
    PlayAndSave(5);
    const auto sound = SavedFiles();
    for (const auto& [key, bytes] : sound) {
        std::string garbled = bytes;
        // One flipped bit in the middle keeps the length, so the damage has to be noticed from the
        // contents.
        garbled[bytes.size() / 2] ^= 0x10;
        // One text serves both files: the level is wrong for the profile, the entries for the
        // inventory.
        const std::string wrongType = Gzip(R"({"properties": {"cL": []}, "inventoryEntries": 1})");
        // Read as a player who has nothing, a misspelt key would be saved over.
        std::string misspelt = Gunzip(bytes);
        // The quotes are part of the pattern, so "c" does not match inside "cL". A name absent
        // from the file at hand is skipped.
        for (const auto& [right, wrong] : {std::pair("\"inventoryEntries\"", "\"inventoryEntrys\""),
                                           std::pair("\"cL\"", "\"cl\""), std::pair("\"c\"", "\"C\"")}) {
            if (const std::size_t at = misspelt.find(right); at != std::string::npos) {
                misspelt.replace(at, std::string_view(right).size(), wrong);
            }
        }
        // If no name matched, the copy would be sound and the expectations below would test
        // nothing.
        ASSERT_NE(misspelt, Gunzip(bytes));
        // So would a null where the entries or the balances belong.
        Json nulled = Json::Parse(Gunzip(bytes));
        if (nulled.Contains("inventoryEntries")) {
            nulled["inventoryEntries"] = nullptr;
        } else {
            nulled["properties"]["c"] = nullptr;
        }
        // A reader would end the text at a NUL byte, and the next save would replace what follows it.
        const std::string withNul = Gunzip(bytes) + std::string(1, '\0') + R"({"more": 1})";
        for (const std::string& damaged :
             {std::string(), bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() - 1), garbled, wrongType,
              Gzip("null"), std::string(R"({"token": "secret)"), Gzip(misspelt), misspelt, Gzip(nulled.Dump()),
              Gzip(withNul), withNul}) {
            const int toldBefore = told;
            // An empty folder makes the numbering start again, so every round can expect the
            // suffix ".damaged1".
            std::filesystem::remove_all(SaveFolder::ProfileSaveFolderPath());
            // The entry for this key appears twice and the last one counts, which puts the damaged
            // bytes in place of the sound ones.
            SaveFolder::Write({{Keys().Inventory, sound.at(Keys().Inventory)},
                               {Keys().Profile, sound.at(Keys().Profile)},
                               {key, damaged}});

            PlayAndSave(2);
            EXPECT_THAT(log.TakeProblems(), Contains(HasSubstr("set aside")));
            EXPECT_GT(told, toldBefore);
            // The undamaged file is set aside too, under the same number. The two belong to one
            // save, and the companion would otherwise be replaced by the save of level 2.
            for (const auto& [soundKey, soundBytes] : sound) {
                EXPECT_EQ(SaveFolder::Read(soundKey + ".damaged1"), soundKey == key ? damaged : soundBytes);
            }
        }
    }
}

TEST_F(SaveFiles, TheFilesOfANewerVersionAreCopiedOnceBeforeTheyAreSavedOverAndThePlayerIsTold) {
    PlayAndSave(5);
    Json newer = ReadGzipped(Keys().Profile);
    // Version 4 is one above the 3 that is written here, and the extra key stands for data that
    // saving over the file would drop.
    newer["properties"]["v"] = std::int64_t{4};
    newer["properties"]["nextVersionsOwn"] = "kept";
    WriteGzipped(Keys().Profile, newer.Dump());
    const auto asSaved = SavedFiles();

    // Each of two starts saves, and the first save fails.
    std::vector<int> told;
    for (const bool isDiskFull : {true, false}) {
        RestartAndPlay();
        told.push_back(0);
        // Added only after the load, so what it counts comes from Save(): the copies are made just
        // before the files are replaced.
        Get<NewerSaveKeptSignal>().Add([&] { ++told.back(); });
        EXPECT_EQ(Player().Properties().CurrentLevel, 5);
        // Only writes outside the ".newer" copies fail. In the first start the copies therefore
        // succeed although the save does not, and the second start must recognise them instead of
        // making new ones.
        const FileInterceptor fullDisk([&](FileOperation operation, const std::filesystem::path& path) {
            const bool isCopy = path.string().find(".newer") != std::string::npos;
            return isDiskFull && operation == FileOperation::Write && !isCopy ? ENOSPC : 0;
        });
        Save();
    }
    EXPECT_THAT(told, testing::ElementsAre(1, 0));
    EXPECT_THAT(log.TakeProblems(), Contains(HasSubstr("newer than this version's 3")));
    EXPECT_EQ(ReadGzipped(Keys().Profile)["properties"]["v"], 3);
    for (const auto& [key, bytes] : asSaved) {
        EXPECT_EQ(SaveFolder::Read(key + ".newer1"), bytes);
        EXPECT_EQ(SaveFolder::Read(key + ".newer2"), std::nullopt);
    }
}

TEST_F(SaveFiles, NumbersNoSaveOfTheGameHoldsLoadWithinTheirRange) {
    PlayAndSave(5);
    Json profile = ReadGzipped(Keys().Profile);
    profile["properties"]["c"]["0"] = std::int64_t{-1000};
    profile["properties"]["c"]["1"] = std::int64_t{7};
    profile["properties"]["c"]["2"] = 1e300;
    // This is 2147483648, one more than an int holds. Like 1e300 it comes down to the largest int,
    // while -1000 comes up to 0.
    profile["properties"]["c"]["8"] = std::int64_t{1} << 31;
    // The stamp of one save a second since the stars were young.
    const Json inventory = ReadGzipped(Keys().Inventory);
    // The pairs of an initializer list are const, so each is taken as a copy that can be changed.
    for (auto [key, json] : {std::pair(Keys().Profile, profile), std::pair(Keys().Inventory, inventory)}) {
        json["save_stamp"] = std::numeric_limits<std::int64_t>::max();
        WriteGzipped(key, json.Dump());
    }

    RestartAndPlay();
    EXPECT_EQ(Player().Properties().Balance(CurrencyType::Soft), 0);
    EXPECT_EQ(Player().Properties().Balance(CurrencyType::Hard), 7);
    EXPECT_EQ(Player().Properties().Balance(CurrencyType::Stars), std::numeric_limits<int>::max());
    EXPECT_EQ(Player().Properties().Balance(CurrencyType::BoosterSlowdown), std::numeric_limits<int>::max());
    EXPECT_THAT(log.TakeProblems(), Contains(HasSubstr("below 0")));
    Advance(6);
    Save();
    for (const std::string& key : {Keys().Profile, Keys().Inventory}) {
        // Adding to a stamp that is already the largest 64-bit value would overflow, so the next
        // save has to stay positive some other way and still be the one that loads.
        EXPECT_GT(ReadGzipped(key)["save_stamp"].AsInt64(), 0);
    }
    RestartAndPlay();
    EXPECT_EQ(Progress(1), "6");
}

TEST_F(SaveFiles, ASaveRestoresFilesThatWereLostOrDamagedDuringPlay) {
    PlayAndSave(5);
    std::filesystem::remove(SaveFolder::ProfileSaveFolderPath() / Keys().Inventory);
    WriteGzipped(Keys().Profile, "{}");
    // Nothing in memory has changed since the last save, yet both files must be written again. The
    // foreign "{}" is set aside first, not overwritten.
    Save();
    EXPECT_THAT(log.TakeProblems(), Contains(HasSubstr("set aside")));

    RestartAndPlay();
    EXPECT_EQ(Progress(1), "5");
    EXPECT_EQ(SaveFolder::Read(Keys().Profile + ".damaged1"), Gzip("{}"));
}

TEST_F(SaveFiles, AFileThatCannotBeOpenedFailsThePlayRatherThanStartingAfresh) {
    namespace fs = std::filesystem;
    std::vector<SaveProblem> failures;
    Get<InitializePlayerProfileFailedSignal>().Add([&](SaveProblem problem) { failures.push_back(problem); });
    PlayAndSave(5);
    const auto sound = SavedFiles();
    const std::pair<const char*, std::function<void(const fs::path&)>> replacements[] = {
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"a pipe that nobody writes", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to a device without end", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"plain text beyond what a save holds",
         [](const fs::path& path) {
             // Growing an empty file reaches one byte over the limit without writing the contents.
             Files::Write(path, "");
             fs::resize_file(path, kMaxGunzippedBytes + 1);
         }},
    };
    for (const std::string& key : {Keys().Profile, Keys().Inventory}) {
        const fs::path path = SaveFolder::ProfileSaveFolderPath() / key;
        for (const auto& [what, replace] : replacements) {
            SCOPED_TRACE(testing::Message() << key << " as " << what);
            fs::remove(path);
            replace(path);
            // symlink_status looks at the link itself, so replacing the link by what it points to
            // would be noticed.
            const fs::file_type type = fs::symlink_status(path).type();
            {
                // Opening a pipe for reading can wait forever for a writer; the deadline turns
                // such a hang into a failure.
                const Deadline deadline(std::chrono::seconds(60), "reading a save that is a pipe");
                EXPECT_FALSE(Play().IsResolved());
            }
            ExpectProblem("Cannot read a save file");
            EXPECT_THAT(failures, testing::ElementsAre(SaveProblem::Damaged));
            failures.clear();
            EXPECT_EQ(fs::symlink_status(path).type(), type) << "the file is kept where it is";
            fs::remove_all(path);
            // With the one file put back, equality with the snapshot covers the companion and
            // rules out extra files.
            SaveFolder::Write({{key, sound.at(key)}});
            EXPECT_EQ(SavedFiles(), sound) << "nothing else was changed or set aside";
        }
    }
    RestartAndPlay();
    EXPECT_EQ(Player().Properties().CurrentLevel, 5);
}

TEST_F(SaveFiles, ASocialIdCannotSteerThePath) {
    // The explicit length keeps the NUL and what follows it, which the plain constructor would cut
    // off, leaving a harmless "x".
    for (const std::string& id : {std::string("x/../../y"), std::string("x\\y"), std::string("x\0y", 3)}) {
        Player().FacebookUserId = id;
        EXPECT_TRUE(Get<IPlayerService>().InitializePlayerProfile().IsFailed());
        EXPECT_TRUE(Accounts().ResetPlayerAccount().IsFailed());
    }
    // The ids are refused before the folder is created, for loading as well as for resetting.
    EXPECT_FALSE(std::filesystem::exists(SaveFolder::ProfileSaveFolderPath()));
}

TEST_F(SaveFiles, TheTokenLeavesTheAccountFileAndGoesWithAReset) {
    WriteGzipped(Keys().Account, R"({"token": "secret", "account_id": 7})");
    Play();
    // The key stays in the file with null as its value; at() would throw if it were missing.
    EXPECT_EQ(ReadGzipped(Keys().Account).Members().at("token"), Json());

    RestartAndPlay();
    EXPECT_EQ(Player().GetPlayerAccount()->Token, "secret");
    Accounts().ResetPlayerAccount();
    // After the restart the token came from outside the account file, so a reset that dealt with
    // the file alone would bring it back here.
    EXPECT_EQ(Accounts().InitializePlayerAccount().Value()->Token, std::nullopt);
}

TEST_F(SaveFiles, EachResetGoesAsDeepAsItShould) {
    PlayAndSave(5);
    Player().FacebookUserId = "friend";
    PlayAndSave(6);
    // Removes the files of the current player, "friend", and leaves the guest's two. The next play
    // is the guest's again, as its "5" shows.
    Run<ResetPlayerAccountAndProfileOnDiskCommand>();
    EXPECT_EQ(SavedFiles().size(), 2);
    EXPECT_TRUE(Run<SavePlayerProfileWaitForBackendCommand>().IsResolved());
    Play();
    EXPECT_EQ(Progress(1), "5");

    Player().GetPlayerProfile()->AccountId = 7;
    Run<ResetGuestPlayerCommand>();
    RestartAndPlay();
    // A guest reset drops the progress but carries the account id over, even across a restart.
    EXPECT_EQ(Player().GetPlayerProfile()->AccountId, 7);
    EXPECT_EQ(Progress(1), std::nullopt);

    // Both rounds belong to one run, with no restart between them: the first reset leads back to
    // level 1, while after the second the saved level 5 is still loaded.
    for (const int levelAfterReset : {1, 5}) {
        PlayAndSave(5);
        Run<ResetPlayerCommand>();
        Play();
        EXPECT_EQ(Player().Properties().CurrentLevel, levelAfterReset) << "only the first reset of a run works";
    }
}

}  // namespace
}  // namespace tarnwick
