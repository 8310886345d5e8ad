/*
 * Checks the memory profiler twice: first on a sample filled in by hand, where the derived figures
 * and the report text are known exactly, then on a live scene, where the loaded module answers its
 * command through the debugger's log.
 */
#include "debugger/modules/profiler.h"

#include "core/extensions/file_size.h"
#include "debugger_fixture.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/pixels.h"
#include "engine/scene/world.h"

namespace tarnwick::debugger {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Profiler, LaysOutEachCategoryWithItsShareOfTheTotal) {
    Profiler::MemorySample sample;
    sample.Total = 209'715'200;
    sample.Texture = 52'428'800;
    // Texture and heap together exceed the total, so Other is 209,715,200 - 52,428,800 -
    // 200,000,000 = -42,713,600. The report has to print it with its minus sign instead of hiding
    // it.
    sample.ScriptHeap = 200'000'000;
    sample.ScriptUsed = 150'000'000;
    EXPECT_EQ(sample.ScriptFree(), 50'000'000);
    EXPECT_EQ(sample.Other(), 209'715'200 - 52'428'800 - 200'000'000);
    const std::vector<std::string> lines = sample.ReportLines();
    ASSERT_EQ(lines.size(), 14U);
    EXPECT_EQ(lines[0], fmt::format("Texture:        {:<15}  25.00%", ToFileSize(52'428'800)));
    // The free part of the heap is heap less used, 50,000,000, and its share is taken of the whole
    // total: 23.84%.
    EXPECT_EQ(lines[11],
              fmt::format("HeapFree:       {:<15}  {:.2f}%", ToFileSize(50'000'000), 50'000'000.0 / 209'715'200 * 100));
    EXPECT_THAT(lines[12], StartsWith(fmt::format("Other:          {:<15} ", ToFileSize(sample.Other()))));
    EXPECT_THAT(lines[12], testing::EndsWith("%"));
    EXPECT_THAT(lines[12], testing::HasSubstr("-"));
    EXPECT_EQ(lines[13], "Total:          " + ToFileSize(209'715'200));
    EXPECT_THAT(sample.ToString(), StartsWith("[Memory: total=" + ToFileSize(209'715'200) + ", texture="));
}

class ProfilerTest : public DebuggerTest {};

TEST_F(ProfilerTest, TheReportGoesToTheDebuggersLogWhileTheModuleIsLoaded) {
    Profiler profiler;
    profiler.LoadModule();
    const std::vector<std::string> report = Run("profiler.memory");
    // The echoed command comes first and the fourteen report lines follow, so report line n sits
    // at index n + 1.
    ASSERT_EQ(report.size(), 15U);
    EXPECT_EQ(report[0], "in|profiler.memory");
    EXPECT_THAT(report[4], StartsWith("info|SceneObjects:   "));
    EXPECT_THAT(report[14], StartsWith("info|Total:"));
    EXPECT_GT(Profiler::MemorySample::GrabSample().Total, 0);
    EXPECT_GT(Profiler::MemorySample::GrabSample().ScriptUsed, 0);

    // The scene's images count their textures once each, and its animators count too.
    const auto texture = std::make_shared<Texture>(Pixels(4, 2));
    const Ref<SceneObject> shown = SceneObject::Create("Shown");
    // Two sprites share one texture, which must count once: 4 * 2 pixels of 4 bytes are 32, not
    // 64.
    for (int copy = 0; copy < 2; ++copy) {
        SceneObject::Create("Image", shown)->AddComponent<Image>()->SetSprite(std::make_shared<Sprite>(texture));
    }
    shown->AddComponent<Animator>();
    const Profiler::MemorySample sample = Profiler::MemorySample::GrabSample();
    EXPECT_EQ(sample.Texture, 4 * 2 * 4);
    EXPECT_EQ(sample.Animation, static_cast<std::int64_t>(sizeof(Animator)));
    // A lower bound, for the parent and its two image children; other objects in the scene may add
    // to it.
    EXPECT_GE(sample.SceneObject, 3 * static_cast<std::int64_t>(sizeof(SceneObject)));
    profiler.UnloadModule();
    EXPECT_EQ(CLI::Find("profiler.memory"), nullptr);
}

}  // namespace
}  // namespace tarnwick::debugger
