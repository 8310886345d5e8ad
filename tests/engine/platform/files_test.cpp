#include "engine/platform/files.h"

#include "engine/platform/data_folder.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FilesTest : public testing::Test {
protected:
    void SaveBoth(std::string_view content) const {
        FileBatch batch;
        batch.Stage(first, content);
        batch.Stage(second, content);
        batch.Commit();
    }

    TemporaryFolder folder;
    const fs::path first = folder.Path() / "first";
    const fs::path second = folder.Path() / "second";
};

TEST_F(FilesTest, ABatchIsSyncedWholeBeforeAnyRename) {
    using enum FileOperation;
    std::vector<FileOperation> steps;
    const FileInterceptor record([&](FileOperation step, const fs::path&) { return steps.push_back(step), 0; });
    SaveBoth("new");
    EXPECT_EQ(steps, (std::vector{Create, Write, Sync, Create, Write, Sync, Rename, Rename, SyncFolder}));
}

TEST_F(FilesTest, FailingEachStepLeavesOldOrNewContentAndIsReported) {
    constexpr int kFirstRename = 6;
    for (int failing = 0; failing < 9; ++failing) {
        SCOPED_TRACE(failing);
        SaveBoth("the old, longer content");
        int step = 0;
        const FileInterceptor fail([&](auto&&...) { return step++ == failing ? ENOSPC : 0; });
        EXPECT_THAT([&] { SaveBoth("new"); }, testing::Throws<std::exception>(testing::Truly(Files::IsStorageFull)));
        EXPECT_EQ(Files::Read(first), failing > kFirstRename ? "new" : "the old, longer content");
        EXPECT_EQ(Files::Read(second), failing > kFirstRename + 1 ? "new" : "the old, longer content");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2) << "a temporary file was left";
    }
}

TEST_F(FilesTest, OwnerOnlyHoldsDespiteWhatACrashLeftBehind) {
    Files::Write(first.string() + ".writing", "stale");
    Files::Write(first, "secret", FileAccess::OwnerOnly);
    EXPECT_EQ(fs::status(first).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, OnlyAMissingFileReadsAsNothing) {
    EXPECT_EQ(Files::Read(first), std::nullopt);
    EXPECT_THROW(Files::Read(folder.Path()), fs::filesystem_error);
}

TEST_F(FilesTest, SettingAsideNeverOverwrites) {
    SaveBoth("one");
    const fs::path earlier = Files::SetAside(first);
    SaveBoth("two");
    EXPECT_EQ(Files::Read(Files::SetAside(first)), "two");
    EXPECT_EQ(Files::Read(earlier), "one");
}

TEST_F(FilesTest, TheDataFolderAdmitsOneCopyAtATime) {
    const auto lock = [](const fs::path& path) { return [=] { DataFolderLock{path}; }; };
    {
        const DataFolderLock held(first / "data");
        EXPECT_EQ(fs::status(first / "data").permissions(), fs::perms::owner_all);
        EXPECT_THAT(lock(first / "data"), ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(lock(first / "data")());
    Files::Write(second, "a file");
    EXPECT_THAT(lock(second / "data"), ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
}

}  // namespace
}  // namespace tarnwick
