#include <set>
#include <sstream>

#include "core/core_validator.h"
#include "core/diagnostics/debug.h"
#include "core/diagnostics/simple_logger.h"
#include "core/extensions/dictionary_extensions.h"
#include "core/extensions/enum_extensions.h"
#include "core/extensions/file_size.h"
#include "core/extensions/io_util.h"
#include "core/extensions/list_extensions.h"
#include "core/extensions/struct_utils.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Fruit { None = 0, Apple = 1, Pear = 2 };
TARNWICK_ENUM(Fruit, None, Apple, Pear);

std::string_view DescriptionOf(Fruit fruit) {
    return fruit == Fruit::Pear ? "A ripe pear" : "";
}

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, ListsGrowAndRefuseBadIndices) {
    using namespace ListExtensions;
    std::vector list{1, 2, 3};
    EXPECT_EQ(Get(list, 3), 0);
    Set(list, 4, 5);
    SwapRemove(list, 1);
    EXPECT_THROW(Get(list, -1), std::out_of_range);
    EXPECT_THROW(SwapRemove(list, 9), std::out_of_range);
    EXPECT_THROW(SubArray(list, 3, 2), std::out_of_range);
    EXPECT_THAT(list, ElementsAre(5, 2, 3, 0));
    EXPECT_THAT(SubArray(list, 1, 2), ElementsAre(2, 3));
}

TEST_F(ExtensionsTest, ShufflesReachEveryOrderAndRepeatWithTheSeed) {
    const auto shuffles = [] {
        std::vector lists(100, std::vector{1, 2, 3});
        std::ranges::for_each(lists, ListExtensions::Shuffle<int>);
        return lists;
    };
    const auto first = shuffles();
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 6U);
    RestartEngine();
    EXPECT_EQ(shuffles(), first);
}

TEST_F(ExtensionsTest, DictionaryReadsConvert) {
    using DictionaryExtension::Get;
    const Json values = Json::Parse(R"({"half": 2.5, "n": 12, "text": "7", "yes": "TRUE", "huge": 5e9, "none": []})");
    EXPECT_EQ(Get<int>(values, "half"), 2);
    EXPECT_EQ(Get<int>(values, "text"), 7);
    EXPECT_EQ(Get<int>(values, "missing"), 0);
    EXPECT_TRUE(Get<bool>(values, "n") && Get<bool>(values, "yes"));
    EXPECT_THAT(Get<std::vector<std::string>>(values, "none"), IsEmpty());
    EXPECT_THROW(Get<int>(values, "huge"), JsonCastError);
    EXPECT_THROW(Get<float>(values, "none"), JsonCastError);
    EXPECT_EQ(Get(values, "n"), "12");
    EXPECT_EQ(Get(values, "missing"), std::nullopt);
}

TEST_F(ExtensionsTest, EnumerationsParseOnlyExactNames) {
    using namespace EnumExtensions;
    EXPECT_EQ(GetEnumFromString<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(GetEnumFromString<Fruit>("pear"), Fruit::None);
    EXPECT_EQ(TryParse<Fruit>("2"), std::nullopt);
    EXPECT_EQ(GetEnumDescription(Fruit::Pear), "A ripe pear");
    EXPECT_EQ(GetEnumDescription(Fruit::Apple), "Apple");

    Fruit flags = Fruit::Apple;
    FlagsHelper::Set(flags, Fruit::Pear);
    FlagsHelper::Unset(flags, Fruit::Apple);
    EXPECT_EQ(flags, Fruit::Pear);
    EXPECT_TRUE(FlagsHelper::IsSet(2, 3));
}

TEST_F(ExtensionsTest, FileSizesChangeUnitOnlyAboveIt) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.00 B"},    {-5, "-5.00 B"},         {1024, "1,024.00 B"}, {1025, "1.00kB"},
        {1152, "1.13kB"}, {1048576, "1,024.00kB"}, {1572864, "1.50MB"},  {5LL << 30, "5.00GB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToFileSize(bytes), text);
    }
}

TEST_F(ExtensionsTest, FoldersAreCopiedAndSearched) {
    using namespace IOUtil;
    const std::filesystem::path from = dataFolder.Path() / "from";
    const std::filesystem::path to = dataFolder.Path() / "to";
    for (const char* name : {"top.txt", "sub/inner.txt", "sub/subway/skipped.META"}) {
        CreateFolderIfNeeded(from / name);
        Files::Write(from / name, name);
    }
    DirectoryCopy(from, to, true, false, IsNotMeta);
    EXPECT_THAT(FileSearch(to, true, [](auto&&) { return true; }), ElementsAre(to / "top.txt", to / "sub/inner.txt"));
    EXPECT_THAT(FileSearch(to, true, {}), IsEmpty());
    EXPECT_THAT(DirectoryRecursiveSearch(to, "su?*"), ElementsAre(to / "sub", to / "sub/subway"));
    EXPECT_THROW(DirectoryCopy(from, to, false, false), std::filesystem::filesystem_error);
    EXPECT_NO_THROW(DirectoryCopy(from, to, false, true));
}

TEST_F(ExtensionsTest, ARecordCutShortReadsWithZeros) {
    using Pair = std::array<std::int32_t, 2>;
    std::stringstream stream;
    StructUtils::WriteStruct(stream, std::int32_t{7});
    EXPECT_THROW(StructUtils::FromBytes<Pair>(stream.str()), std::out_of_range);
    EXPECT_THAT(StructUtils::ReadStruct<Pair>(stream), ElementsAre(7, 0));
}

TEST_F(ExtensionsTest, ValidatorsReportOnlyRealChanges) {
    using namespace CoreValidator;
    int value = 15;
    std::vector<int> changes;
    const auto changed = [&] { changes.push_back(value); };
    EXPECT_FALSE(Clamp(value, 15, 0, 10, changed));
    EXPECT_TRUE(Clamp(value, 15, 0, 10, changed, true));
    EXPECT_FALSE(Floor(value, 3, 10, changed));
    EXPECT_TRUE(Floor(value, 30, 10, changed));
    EXPECT_TRUE(Ceil(value, 25, 20, changed));
    EXPECT_TRUE(Clamp(value, 0, 9, 4, changed));
    EXPECT_THAT(changes, ElementsAre(10, 30, 20, 4));
}

TEST_F(ExtensionsTest, TheDebugHookHearsTheLogWithoutTakingItOver) {
    std::vector<std::string> heard;
    Debug::SetLogCallback([&](LogLevel, std::string_view message) { heard.emplace_back(message); });
    Debug::LogWarningFormat("{} left", 3);
    ExpectProblem("3 left");

    testing::internal::CaptureStdout();
    Debug::LogDebug("aside");
    SimpleLogger::LogError(std::vector{std::runtime_error("one"), std::runtime_error("two")});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "DEBUG: aside\nERROR: one\nERROR: two\n");

    RestartEngine();
    Debug::Log("next run");
    EXPECT_THAT(heard, ElementsAre("3 left", "aside"));
}

}  // namespace
}  // namespace tarnwick
