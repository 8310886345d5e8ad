/*
 * Checks how frames become frame-rate samples and how the samples become a log file. The FPS
 * module counts frames and announces a sample once half a second has gathered; FPSLog listens,
 * numbers the samples and writes them beside scene loads. The first tests drive the counter and
 * the file naming alone. The fixture adds a device with a fixed name, the commands and a module
 * manager, then loads the log by command and compares the file's text exactly.
 */
#include "debugger/modules/fps.h"

#include <fstream>
#include <sstream>

#include "debugger/debugger_types.h"
#include "debugger/module_manager.h"
#include "debugger/modules/fps_log.h"
#include "debugger_fixture.h"
#include "engine/platform/device.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"

namespace tarnwick::debugger {
namespace {

using testing::ElementsAre;

// The fixed name ends up in the log's header and, changed to suit a file name, in its path.
struct NamedDevice : Device {
    explicit NamedDevice(std::string name) : model(std::move(name)) {}
    std::string ModelName() const override { return model; }
    std::string model;
};

std::string Read(const std::filesystem::path& path) {
    // Binary mode leaves line ends as written, so the text can be compared exactly. A file that
    // cannot be opened reads as empty text.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class FrameRateTest : public EngineTest {};

TEST_F(FrameRateTest, ASampleCoversTheFirstFrameThatReachesHalfASecond) {
    struct Case {
        float frame;
        int frames;
        float fps;
    };
    // The rate is frames over the time they took: 30 frames of 1/60 s and 20 of 0.025 s both make
    // half a second, giving 60 and 40. One frame of 0.7 s is enough alone and gives about 1.43.
    const Case cases[] = {{1.0F / 60, 30, 60}, {0.025F, 20, 40}, {0.7F, 1, 1 / 0.7F}};
    for (const Case& each : cases) {
        FPS fps;
        fps.LoadModule();
        Tracked listener;
        std::vector<float> samples;
        fps.Sample().Add(&listener, [&](float sample) { samples.push_back(sample); });
        // Starting at 1 stops one frame short, so the sample can be pinned to the exact frame that
        // completes it.
        for (int frame = 1; frame < each.frames; ++frame) {
            fps.CountFrame(each.frame);
        }
        EXPECT_TRUE(samples.empty()) << each.frame;
        fps.CountFrame(each.frame);
        ASSERT_EQ(samples.size(), 1U) << each.frame;
        EXPECT_NEAR(samples[0], each.fps, 0.01) << each.frame;
        EXPECT_EQ(fps.Fps(), samples[0]);
        // The count still holds the frames of the finished sample; it is not reset as the sample
        // goes out.
        EXPECT_EQ(fps.FrameCount(), each.frames);
    }
}

TEST(FrameRate, TheLogOfAModelStaysInTheFolderWhateverItsName) {
    const std::filesystem::path folder = "/data";
    EXPECT_EQ(FPSLog::PathFor(folder, "A B C"), folder / "A_B_C_FPSLog.txt");
    EXPECT_EQ(FPSLog::PathFor(folder, "A/B C"), folder / "A_B_C_FPSLog.txt");
    // Slashes, backslashes and blanks become underscores while dots stay. With no separator left,
    // the name cannot lead out of the folder.
    EXPECT_EQ(FPSLog::PathFor(folder, "../..\\up"), folder / ".._.._up_FPSLog.txt");
    EXPECT_EQ(FPSLog::PathFor(folder, "A/B C").parent_path(), folder);
}

class FrameRateLogTest : public DebuggerTest {
protected:
    FrameRateLogTest() {
        Engine::Provide<Device>(std::make_shared<NamedDevice>("A/B C"));
        RegisterDebuggerTypes(Engine::Get<TypeRegistry>());
        CLI::Init();
        DeclareFrameRateModules();
        auto manager = std::make_unique<SceneObject>("Debugger");
        manager->AddComponent<ModuleManager>();
        // The manager has to outlive the scene load in the tests, or the modules' owner would go
        // with the old scene.
        Engine::Get<World>().Adopt(std::move(manager))->KeepAcrossScenes();
        fps = ModuleManager::GetModule<FPS>();
    }

    std::filesystem::path LogPath() const { return dataFolder.Path() / "A_B_C_FPSLog.txt"; }

    // Thirty frames of 1/60 s make one sample of 60.00. The frames go straight to the module,
    // without stepping the engine.
    void Samples(int count) {
        for (int sample = 0; sample < count; ++sample) {
            for (int frame = 0; frame < 30; ++frame) {
                fps->CountFrame(1.0F / 60);
            }
        }
    }

    // Sharing ownership lets a test ask the module for its state even after it was unloaded.
    std::shared_ptr<FPS> fps;
};

TEST_F(FrameRateLogTest, WritesAHeaderSamplesAndScenesAndKeepsTheLastFileAsOld) {
    EXPECT_TRUE(fps->Loaded());
    CLI::Execute("module.load FPSLog");
    ASSERT_TRUE(ModuleManager::GetModule<FPSLog>()->Loaded());
    Samples(2);
    LoadScene(kBlankScene);
    EXPECT_THAT(Output("fpslog.flush"), ElementsAre("Saving FPS log file."));
    EXPECT_EQ(Read(LogPath()), "Time\tFlags\tDevice: A/B C\n\t\tSample rate: 0.5s\n1\t60.00\n2\t60.00\nLoad: Blank\n");
    // A slash left in the file name would have made a folder "A".
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "A"));

    CLI::Execute("module.unload fpslog");
    EXPECT_EQ(CLI::Find("fpslog.flush"), nullptr);
    // Unloaded, it hears no samples; loaded again, it counts on.
    Samples(1);
    CLI::Execute("module.load fpslog");
    // The sample heard after reloading is number 3, not 4: the one in between went unheard, and
    // the count did not start over.
    Samples(1);
    // Pausing writes the log out too, so the file can be read without a flush.
    engine->SetPaused(true);
    EXPECT_EQ(Read(LogPath()), "Time\tFlags\tDevice: A/B C\n\t\tSample rate: 0.5s\n3\t60.00\n");
    // Loading the log again started a new file and moved the former one here, complete.
    EXPECT_EQ(Read(dataFolder.Path() / "A_B_C_FPSLog.txt.old"),
              "Time\tFlags\tDevice: A/B C\n\t\tSample rate: 0.5s\n1\t60.00\n2\t60.00\nLoad: Blank\n");
}

TEST_F(FrameRateLogTest, SamplesMeasureRealTimeThroughFramesLongerThanTheGameIsShown) {
    CLI::Execute("module.load fpslog");
    Tracked listener;
    std::vector<float> samples;
    fps->Sample().Add(&listener, [&](float sample) { samples.push_back(sample); });
    // The first three frames make 0.375 s and the fourth brings 0.625 s, so the sample is 4 /
    // 0.625 = 6.4. The last frame fills a sample alone: 1 / 0.5 = 2.
    for (const float seconds : {0.125F, 0.125F, 0.125F, 0.25F, 0.5F}) {
        engine->Step(seconds);
    }
    ASSERT_EQ(samples.size(), 2U);
    EXPECT_FLOAT_EQ(samples[0], 6.4F);
    EXPECT_FLOAT_EQ(samples[1], 2);
    engine->Step(0.7F);
    ASSERT_EQ(samples.size(), 3U);
    EXPECT_NEAR(samples[2], 1.43F, 0.005F);
    CLI::Execute("fpslog.flush");
    EXPECT_THAT(Read(LogPath()), testing::EndsWith("\n1\t6.40\n2\t2.00\n3\t1.43\n"));
}

TEST_F(FrameRateLogTest, ALogThatCannotBeOpenedWritesNothingButTheSamplesStillCount) {
    // A folder where the log file belongs makes opening it fail.
    std::filesystem::create_directories(LogPath() / "in the way");
    CLI::Execute("module.load fpslog");
    EXPECT_TRUE(ModuleManager::GetModule<FPSLog>()->Loaded());
    EXPECT_THAT(messages, testing::Contains(testing::StartsWith("error|The frame-rate log ")));
    Samples(2);
    EXPECT_THAT(Output("fpslog.flush"), ElementsAre("Saving FPS log file."));
    // The folder was neither replaced nor moved aside.
    EXPECT_TRUE(std::filesystem::is_directory(LogPath()));

    std::filesystem::remove_all(LogPath());
    // Loading again makes a new attempt at opening the file. The two samples from before were
    // counted though not written, so the first line is number 3.
    CLI::Execute("module.unload fpslog;module.load fpslog");
    Samples(1);
    CLI::Execute("fpslog.flush");
    EXPECT_EQ(Read(LogPath()), "Time\tFlags\tDevice: A/B C\n\t\tSample rate: 0.5s\n3\t60.00\n");
}

TEST_F(FrameRateLogTest, UnloadingFpsLeavesTheLogLoadedForItsDependencyIsWrittenInCapitals) {
    // Unloading matches names by case: "FPS" is unknown and is merely reported, while "fps"
    // unloads the module.
    CLI::Execute("module.load fpslog;module.unload FPS;module.unload fps");
    EXPECT_FALSE(fps->Loaded());
    EXPECT_TRUE(ModuleManager::GetModule<FPSLog>()->Loaded());
    EXPECT_THAT(messages, testing::Contains("info|Failed to unload module. Unknown module 'FPS'"));
}

}  // namespace
}  // namespace tarnwick::debugger
