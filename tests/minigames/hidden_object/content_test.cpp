#include "di/binding_texts.h"
#include "di/command_binder.h"
#include "di/mediation_binder.h"
#include "engine/platform/files.h"
#include "minigames/frame/scene_config.h"
#include "minigames/hidden_object/hidden_object_fixture.h"

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(TARNWICK_SOURCE_DIR) / "assets";

using HiddenObjectContentTest = HiddenObjectTest;

TEST_F(HiddenObjectContentTest, EveryPickupOfEveryRoomCanBeHitOnEveryShapeOfScreen) {
    int rooms = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(kSources / "cases")) {
        if (file.filename() != "props.json") {
            continue;
        }
        ++rooms;
        const std::string room = file.parent_path().filename();
        Scene().VO().VisualsPrefab = {room, (*fs::relative(file, kSources / "cases").begin() / room).string()};
        StartPlaying();
        const Pickups pickups = FindComponents<Pickup>();
        EXPECT_GE(pickups.size(), 24) << room;
        std::ranges::for_each(pickups, &Pickup::Activate);
        for (const Vec2 screen : {Vec2{2048, 1536}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
            Engine::Display().size = screen;
            game->Step(2);
            for (const Ref<Pickup>& pickup : pickups) {
                EXPECT_TRUE(PointOnPickup(pickup)) << room << "/" << pickup->Name() << " at a width of " << screen.x;
            }
        }
    }
    EXPECT_GE(rooms, 2);
}

using BindingTextsTest = GameTest;

TEST_F(BindingTextsTest, EveryNameResolves) {
    Start();
    int texts = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(kSources)) {
        if (file.parent_path().filename() != "gamebindings_assets" || file.extension() != ".json") {
            continue;
        }
        SCOPED_TRACE(file);
        ++texts;
        const std::string name = file.stem();
        const std::string text = Files::Read(file).value();
        const auto injector = std::make_shared<Injector>();
        if (name.find("_InjectionBindings") != std::string::npos) {
            EXPECT_NO_THROW(ReadInjectionBindings(text, *injector));
        } else if (name.find("_MediationBindings") != std::string::npos) {
            MediationBinder mediations;
            EXPECT_NO_THROW(ReadMediationBindings(text, mediations));
        } else {
            EXPECT_NO_THROW(ReadCommandBindings(text, *std::make_shared<CommandBinder>(injector)));
        }
    }
    EXPECT_GT(texts, 0);
}

TEST(GameSceneConfigTest, RefusesWhatWouldIndexOutOfBounds) {
    EXPECT_NO_THROW((GameSceneConfig{{{.Star = 1}}, {{100}, {0, 50}}}.Validate()));
    for (const GameSceneConfig& config : std::vector<GameSceneConfig>{{.ConfigProperties = {{.Star = -1}}},
                                                                      {.Percent = {{100}, {100}}},
                                                                      {.Percent = {{101}}},
                                                                      {.Percent = {{-1}}}}) {
        EXPECT_ANY_THROW(config.Validate());
    }
}

}  // namespace

}  // namespace tarnwick
