/*
 * Checks that files saved together hold old or new content after a failure or a power cut, never a
 * part of either, and then the rules for access, special files, size limits and the data folder's
 * lock. An interceptor sees each step of a save and can make it fail, while PowerCut yields the
 * disks that a cut after a given step could leave. Both ways are judged by the same helper, which
 * looks at the two targets and at the copies staged beside them.
 */
#include "engine/platform/files.h"

#include <sys/stat.h>

#include "engine/platform/data_folder.h"
#include "support/deadline.h"
#include "support/engine_test.h"
#include "support/power_cut.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FilesTest : public testing::Test {
protected:
    // The first file is staged and renamed before the second; the step numbers used below depend
    // on that order.
    void SaveBoth(std::string_view content) const {
        FileBatch batch;
        batch.Stage(first, content);
        batch.Stage(second, content);
        batch.Commit();
    }

    TemporaryFolder folder;
    // Both paths are built from the folder's, so the folder has to be declared above them.
    const fs::path first = folder.Path() / "first";
    const fs::path second = folder.Path() / "second";
};

TEST_F(FilesTest, ABatchIsSyncedWholeBeforeAnyRename) {
    using enum FileOperation;
    std::vector<FileOperation> steps;
    // Returning 0 lets the step go ahead, while an errno value makes it fail.
    const FileInterceptor record([&](FileOperation step, const fs::path&) { return steps.push_back(step), 0; });
    SaveBoth("new");
    // The contents and the folder's entries are on disk before the first rename, so no target can
    // come to name a file whose bytes were lost. The last folder sync makes the renames themselves
    // durable.
    EXPECT_EQ(steps, (std::vector{Create, Write, Sync, Create, Write, Sync, SyncFolder, Rename, Rename, SyncFolder}));
}

/// Each file is old or new, and where only the first is new, the second waits whole beside its target.
void ExpectOldOrNewWithTheRestStaged(const PowerCut::Disk& disk, std::string_view old) {
    // A missing file reads as a marker text, so absence can be passed as the old state and
    // compared like any content.
    const auto content = [&](const char* name) { return disk.contains(name) ? disk.at(name) : "(none)"; };
    EXPECT_THAT(content("first"), testing::AnyOf(old, "new"));
    EXPECT_THAT(content("second"), testing::AnyOf(old, "new"));
    if (content("first") != content("second")) {
        // Whichever target is still old must have its new content waiting in full under the
        // .writing name.
        EXPECT_EQ(content(content("first") == "new" ? "second.writing" : "first.writing"), "new");
    }
}

TEST_F(FilesTest, FailingEachStepLeavesOldOrNewContentAndIsReported) {
    // Counted from 0, steps 0 to 5 create, write and sync the two files, 6 syncs the folder, 7 and
    // 8 rename, and 9 syncs the folder again.
    constexpr int kSecondRename = 8;
    for (int failing = 0; failing < 10; ++failing) {
        SCOPED_TRACE(failing);
        // Longer than the new content, so that overwriting in place would show as a leftover tail.
        SaveBoth("the old, longer content");
        int step = 0;
        // The counter matches just once, so any intercepted step after the failing one succeeds.
        const FileInterceptor fail([&](auto&&...) { return step++ == failing ? ENOSPC : 0; });
        EXPECT_THAT([&] { SaveBoth("new"); }, testing::Throws<std::exception>(testing::Truly(Files::IsStorageFull)));
        const PowerCut::Disk disk = PowerCut::Read(folder.Path());
        ExpectOldOrNewWithTheRestStaged(disk, "the old, longer content");
        // When the second rename fails, the first file is already new, and the staged copy is kept
        // as a third file. After any other failure only the two targets remain.
        EXPECT_EQ(disk.size(), failing == kSecondRename ? 3 : 2) << "a temporary file was left, or lost";
        // Clears that staged copy, so that the next round starts with two files again; removing a
        // missing file is no error.
        fs::remove(second.string() + ".writing");
    }
}

TEST_F(FilesTest, APowerCutAtAnyStepLeavesEachFileOldOrNewWithTheRestStaged) {
    for (const std::string old : {"", "old"}) {
        SCOPED_TRACE(old);
        fs::remove(first);
        fs::remove(second);
        // An empty text stands for files that don't exist yet, not for empty files.
        if (!old.empty()) {
            SaveBoth(old);
        }
        const PowerCut cut(folder.Path());
        SaveBoth("new");
        std::set<std::pair<std::string, std::string>> pairs;
        for (std::size_t steps = 0; steps <= cut.Steps(); ++steps) {
            // One step can leave several possible disks, because changes that weren't synced may
            // or may not have lasted.
            for (const PowerCut::Disk& disk : cut.After(steps)) {
                SCOPED_TRACE(testing::PrintToString(disk));
                ExpectOldOrNewWithTheRestStaged(disk, old.empty() ? "(none)" : old);
                // A missing file is entered as empty text, so both rounds can reach the same four
                // pairs: old and old, new and old, old and new, new and new.
                pairs.emplace(disk.contains("first") ? disk.at("first") : "",
                              disk.contains("second") ? disk.at("second") : "");
            }
        }
        // The cut does reach every mix of the two renames.
        EXPECT_EQ(pairs.size(), 4);
    }
}

TEST_F(FilesTest, OwnerOnlyHoldsDespiteWhatACrashLeftBehind) {
    // This leftover sits at the staging name without the narrow rights. Were it reused as it is,
    // the rename would carry its wider rights to the secret.
    Files::Write(first.string() + ".writing", "stale");
    Files::Write(first, "secret", FileAccess::OwnerOnly);
    EXPECT_EQ(fs::status(first).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, OnlyAMissingFileReadsAsNothing) {
    EXPECT_EQ(Files::Read(first), std::nullopt);
    EXPECT_THROW(Files::Read(folder.Path()), fs::filesystem_error);
}

TEST_F(FilesTest, OnlyARegularFileIsReadAndNoFurtherThanItsLimit) {
    const fs::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path linked = folder.Path() / "linked";
    fs::create_symlink(first, linked);
    Files::Write(first, "12345");
    {
        // Opening a pipe for reading normally blocks until someone writes, so a reader that did so
        // would hang without this limit.
        const Deadline deadline(std::chrono::seconds(20), "waiting for a pipe's writer");
        for (const fs::path& path : {pipe, folder.Path()}) {
            EXPECT_THROW(Files::Read(path), fs::filesystem_error) << path;
        }
    }
    // The link is followed and its target judged. The error is invalid_argument, not
    // file_too_large, so a device is refused for its kind and not for its length.
    for (const char* device : {"/dev/null", "/dev/zero"}) {
        fs::remove(second);
        fs::create_symlink(device, second);
        EXPECT_THAT([&] { Files::Read(second, 1 << 20); },
                    testing::Throws<fs::filesystem_error>(testing::Property(
                        &fs::filesystem_error::code, std::make_error_code(std::errc::invalid_argument))))
            << device;
    }
    // A link to a regular file is accepted, and the limit is inclusive: five bytes pass at 5 and
    // fail at 4.
    EXPECT_EQ(Files::Read(linked, 5), "12345");
    EXPECT_THAT([&] { Files::Read(linked, 4); },
                testing::Throws<fs::filesystem_error>(
                    testing::Property(&fs::filesystem_error::code, std::make_error_code(std::errc::file_too_large))));
}

TEST_F(FilesTest, SettingAsideNeverOverwrites) {
    SaveBoth("one");
    const fs::path earlier = Files::SetAside(first);
    SaveBoth("two");
    // The second call has to choose another name, or the content set aside earlier would be lost.
    EXPECT_EQ(Files::Read(Files::SetAside(first)), "two");
    EXPECT_EQ(Files::Read(earlier), "one");
}

TEST_F(FilesTest, TheDataFolderAdmitsOneCopyAtATime) {
    // The returned function takes the lock and releases it at once, so it tests only whether the
    // lock can be had.
    const auto lock = [](const fs::path& path) { return [=] { DataFolderLock{path}; }; };
    {
        // The parent folder doesn't exist yet either, so the lock creates both levels.
        const DataFolderLock held(first / "data");
        EXPECT_EQ(fs::status(first / "data").permissions(), fs::perms::owner_all);
        EXPECT_THAT(lock(first / "data"), ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(lock(first / "data")());
    // No folder can be created beneath a regular file, which gives the other error message.
    Files::Write(second, "a file");
    EXPECT_THAT(lock(second / "data"), ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
}

}  // namespace
}  // namespace tarnwick
