/*
 * Checks the assets in the source tree and the readers of their configuration. The room tests load
 * rooms into a running game, change the shape of the display and press each pickup through finger
 * input. The binding test reads each binding text with the reader that its file name calls for.
 * The configuration tests supply bad values, which have to be refused by Validate or while the
 * JSON is decoded.
 */
#include "core/serialization/serializer.h"
#include "di/binding_texts.h"
#include "di/command_binder.h"
#include "di/mediation_binder.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/ui/box_collider.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/scene_config.h"
#include "minigames/hidden_object/generation_commands.h"
#include "minigames/hidden_object/hidden_object_fixture.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(TARNWICK_SOURCE_DIR) / "assets";

class HiddenObjectContentTest : public HiddenObjectTest {
protected:
    /// Every pickup must show its middle clear of the HUD and the tray, and answer a click.
    void ExpectAllInReach() {
        const Pickups pickups = FindComponents<Pickup>();
        EXPECT_GE(pickups.size(), 24);
        Pickups hit;
        Tracked listening;
        // The lambda writes to a local while the signal is shared by the game, so the listener is
        // tied to an object that ends with this call too.
        Shared<PickupTouchSucceededSignal>().Add(&listening, [&](const Ref<Pickup>& pickup) { hit.push_back(pickup); });
        for (const Ref<Pickup>& pickup : pickups) {
            pickup->Activate();
            // So that a hit leaves it in the room.
            pickup->IsBusy = true;
        }
        for (const Ref<Pickup>& pickup : pickups) {
            SCOPED_TRACE(pickup->Name());
            const Vec2 middle = pickup->GetComponent<UIPickup>()->Item()->transform.WorldBounds().Center();
            EXPECT_THAT(CollidersAt(middle, Layer::UI), testing::IsEmpty());
            EXPECT_TRUE(Shared<IZoomService>().IsInHitZone(pickup->GetComponent<UIPickup>()->Hit()));
            // A pickup that shows no point to press makes value() throw, which ends the test
            // there.
            const Vec2 point = PointOnPickup(pickup).value();
            Engine::Get<Input>().FingerDown(Input::kMouse, point);
            Engine::Get<Input>().FingerUp(Input::kMouse, point);
            game->Step(2);
        }
        // Equal lists mean that each press hit its own pickup, once, and not a neighbour lying
        // over it.
        EXPECT_EQ(hit, pickups);
    }
};

TEST_F(HiddenObjectContentTest, EveryPickupOfEveryRoomCanBeHitOnEveryShapeOfScreen) {
    int rooms = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(kSources / "cases")) {
        // The other modes' rooms name their mode, and are not searched.
        if (file.filename() != "props.json" || Files::Read(file).value_or("").find("\"mode\":") != std::string::npos) {
            continue;
        }
        ++rooms;
        const std::string room = file.parent_path().filename();
        // The asset path joins the first directory below `cases` with the room's own:
        // `cases/a/b/c/props.json` gives the room `c` at `a/c`. It is set before StartPlaying,
        // which loads the scene.
        Scene().VO().VisualsPrefab = {room, (*fs::relative(file, kSources / "cases").begin() / room).string()};
        StartPlaying();
        for (const Vec2 screen : {Vec2{2048, 1536}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
            SCOPED_TRACE(fmt::format("{} at a width of {}", room, screen.x));
            // The display changes under a running game, so the layout has to adapt without the
            // room being loaded again.
            Engine::Display().size = screen;
            game->Step(2);
            ExpectAllInReach();
        }
    }
    // Without this, a scan that came upon no rooms would pass.
    EXPECT_GE(rooms, 2);
}

TEST_F(HiddenObjectContentTest, ASmallPhoneHidesNoPickup) {
    constexpr float kInches = 4.7F;
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1600, 720}}) {
        SCOPED_TRACE(screen.x);
        Engine::Display().size = screen;
        // The density follows from the diagonal: 1280 by 720 is about 1469 pixels, or 312 to the
        // inch at 4.7 inches. It is set before StartPlaying, so the scene is built for it.
        Engine::Display().dpi = screen.Length() / kInches;
        StartPlaying();
        ExpectAllInReach();
    }
}

TEST_F(HiddenObjectContentTest, ARoomWithoutPercentagesForTheStarsFailsToPrepare) {
    StartPlaying();
    // Play has started with the usual number of stars, and only the command run by hand below
    // meets six.
    Scene().StarsAttained = 6;
    game->Logs().Allow("no percentages for 6 stars");

    const Promise<> prepared = RunCommands<HOGPrepareGameSceneCommand>();

    // The failure shows as a promise that is still unresolved after a second, along with the log
    // message allowed above.
    EXPECT_FALSE(game->RunUntil([&] { return prepared.IsResolved(); }, 1));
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
        // A new injector for each text keeps the bindings of one file from satisfying or upsetting
        // those of another.
        const auto injector = std::make_shared<Injector>();
        if (name.find("_InjectionBindings") != std::string::npos) {
            EXPECT_NO_THROW(ReadInjectionBindings(text, *injector));
        } else if (name.find("_MediationBindings") != std::string::npos) {
            MediationBinder mediations;
            EXPECT_NO_THROW(ReadMediationBindings(text, mediations));
        } else {
            // A name with neither mark is taken for command bindings.
            EXPECT_NO_THROW(ReadCommandBindings(text, *std::make_shared<CommandBinder>(injector)));
        }
    }
    EXPECT_GT(texts, 0);
}

TEST(GameSceneConfigTest, RefusesWhatWouldIndexOutOfBounds) {
    EXPECT_NO_THROW((GameSceneConfig{{{.Star = 1}}, {{100}, {0, 50}}}.Validate()));
    // Refused are a negative star, a percentage outside 0 to 100, and a row at index 1 with a
    // single entry, where {0, 50} above has two. A row need not add up to 100, as that same {0,
    // 50} shows.
    for (const GameSceneConfig& config : std::vector<GameSceneConfig>{{.ConfigProperties = {{.Star = -1}}},
                                                                      {.Percent = {{100}, {100}}},
                                                                      {.Percent = {{101}}},
                                                                      {.Percent = {{-1}}}}) {
        EXPECT_ANY_THROW(config.Validate());
    }
}

TEST(GameSceneConfigTest, ANumberThatItsMemberCannotHoldIsRefusedNamingItsPlace) {
    // A number is refused rather than cut to fit: 2.5 does not become 2, and 3000000000 does not
    // wrap round. The place in the message counts list entries from 0.
    const std::pair<std::string, const char*> configurations[] = {
        {R"({"ConfigProperties": [{"Id": "a"}, {"Id": "b", "Star": 2.5}]})",
         "ConfigProperties[1].Star: expected an integer, found 2.5"},
        {R"({"ConfigProperties": [{"Id": "b", "Star": 3000000000}]})",
         "ConfigProperties[0].Star: expected an integer from -2147483648 to 2147483647, found 3000000000"},
        {R"({"ConfigProperties": [{"Id": "b", "Difficulty": 7}]})",
         "ConfigProperties[0].Difficulty: 7 is none of [Easy, Medium, Hard, Clue]"},
        {R"({"Percent": [[100], [50, 99.9]]})", "Percent[1][1]: expected an integer, found 99.9"},
    };
    for (const auto& [text, problem] : configurations) {
        // The decoding is wrapped in a lambda because ThrowsMessage makes the call itself and
        // inspects what comes out of it.
        EXPECT_THAT([&] { Serializer::JsonDecode<GameSceneConfig>(text, TypedJsonAdapter()); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(problem)))
            << text;
    }
    const std::pair<std::string, const char*> overrides[] = {
        {R"([{"GameplayModeType": 99}])", "[0].GameplayModeType: 99 is none of"},
        {R"([{"ItemsOverrides": [{"Stars": 1.5}]}])", "[0].ItemsOverrides[0].Stars: expected an integer"},
    };
    for (const auto& [text, problem] : overrides) {
        EXPECT_THAT([&] { Serializer::JsonDecode<std::vector<GameSceneConfigOverride>>(text, TypedJsonAdapter()); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(problem)))
            << text;
    }
}

}  // namespace

}  // namespace tarnwick
