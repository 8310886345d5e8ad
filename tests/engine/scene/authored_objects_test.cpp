/*
 * Checks how templates and scenes written in JSON become living objects, and how pictures, sounds
 * and other assets are read from bundle files, shared and let go. The fixture restarts the engine
 * on a temporary assets folder and registers small test types and a decoder, so that authored text
 * can be compared with the fields it fills. A test then parses JSON in place or writes a bundle,
 * builds objects from it and looks at them through the world. Loads started asynchronously deliver
 * their results during Step(), so a test calls it before it reads them.
 */
#include <fstream>
#include <thread>

#include <zip.h>

#include "engine/audio/audio_clip.h"
#include "engine/engine_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/archive.h"
#include "engine/scene/asset_decoders.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/messages.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/bundle_file.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Photo : Asset {
    std::string caption;
    // The initializer runs on whichever thread constructs the Photo, so it records where the
    // decoder ran without the decoder's help.
    std::thread::id decodedOn = std::this_thread::get_id();
};

// Is not decoded like a Photo but built from a .data.json file whose "$type" names it, and its
// fields are filled through Describe().
struct Album : Asset {
    std::shared_ptr<Photo> cover;
    std::shared_ptr<Album> next;

    void Describe(Fields& fields) override {
        fields.Add("Cover", cover);
        fields.Add("Next", next);
    }
};

// Its fields cover the kinds of value that authored text can set: a number, a shared asset, a
// reference into the scene and an event that calls methods by name.
struct Lamp : Component {
    int watts = 0;
    // Starts at a value that no test authors, so that a missing OnCreated() call cannot pass for a
    // lamp of 0 watts.
    int wattsWhenCreated = -1;
    std::shared_ptr<Photo> shade;
    Ref<Lamp> twin;
    AuthoredEvent onLit;

    void Describe(Fields& fields) override {
        fields.Add("Watts", watts);
        fields.Add("Shade", shade);
        // Without Optional(), an empty "Lamp": {} would be refused, as an empty Plug is for its
        // "Socket".
        fields.Add("Twin", twin).Optional();
        fields.Add("OnLit", onLit);
        fields.Method("Brighten", this, &Lamp::Brighten);
    }
    void Brighten(int by) { watts += by; }
    // Keeps the watts as they stand at this moment, which shows whether authored values and
    // overrides were applied before the call.
    void OnCreated() override { wattsWhenCreated = watts; }
};

// Its one reference is required, which makes "Plug": {} the case of a field that must be set.
struct Plug : Component {
    Ref<SceneObject> socket;
    void Describe(Fields& fields) override { fields.Add("Socket", socket); }
};

class AuthoredObjectsTest : public EngineTest {
protected:
    AuthoredObjectsTest() {
        WriteBundleFile(assets.Path() / "resources", {{"BuildInfo.json", "{}"},
                                                      {"ui/linen.photo", ""},
                                                      {"ui/desk.template.json", kDesk},
                                                      {"Hall.scene.json", R"([{"name": "Door"}, {"name": "Mat"}])"}});
        // The old engine has to go first: a plain assignment would construct the new one while the
        // old one still lived. Types and decoders are registered after this, since they belong to
        // the engine that Get() finds.
        engine.reset();
        engine =
            std::make_unique<Engine>(EngineOptions{.dataFolder = dataFolder.Path(), .assetsFolder = assets.Path()});
        Engine::Get<TypeRegistry>().Add<Lamp, Plug, Album>();
        const auto decode = [](AssetFile file) {
            auto photo = file.Bytes == "torn" ? throw std::runtime_error("torn") : std::make_shared<Photo>();
            photo->caption = file.Sidecar.value_or("");
            return photo;
        };
        // The ending pairs files by name: Silk.photo is handed to the decoder together with the
        // text of Silk.caption.txt, or with no sidecar if there is none.
        Engine::Get<AssetDecoders>().Add(".photo", {.Decode = decode, .SidecarEnding = ".caption.txt"});
    }

    // Each call writes to the same path, so a test has one bundle file at a time. Some tests
    // ignore the result and open the path themselves.
    std::shared_ptr<Bundle> MakeBundle(const std::map<std::string, std::string>& files) {
        WriteBundleFile(bundlePath, files);
        return Bundle::Open(bundlePath);
    }

    // "@.." in Top's Plug means Top's parent, the root of the desk, wherever the desk is used.
    static constexpr const char* kDesk = R"({
        "rect": {"size": [400, 200]},
        "children": [
            {"name": "Top", "Lamp": {"watts": 40, "shade": "ui/linen"}, "Plug": {"socket": "@.."}},
            {"name": "Drawer"}
        ]})";

    TemporaryFolder assets;
    // Declared after assets, because its initializer reads the folder's path.
    std::filesystem::path bundlePath = assets.Path() / "study";
};

// The used desk has no name of its own here and is found as "desk". Null in "set" removes a
// component or a child, while "children" adds to those the desk already has.
TEST_F(AuthoredObjectsTest, TemplatesAreUsedWithOverrides) {
    const auto room = Instantiate(Template::Parse(R"({
        "name": "Room", "tag": "Indoors", "layer": "Hit",
        "Lamp#left": {"twin": "@#right"}, "Lamp#right": {"twin": "@desk/Top", "watts": 5, "enabled": false},
        "children": [{
            "use": "ui/desk", "children": [{"name": "Blotter", "active": false, "Plug": {"socket": "@Top"}}],
            "set": {"Top": {"Lamp": {"Watts": 60}, "Plug": null}, "Drawer": null}
        }]})"));

    EXPECT_EQ(room->name, "Room(Clone)");
    EXPECT_TRUE(room->HasTag("Indoors") && room->layer == Layer::Hit);
    const auto lamps = room->GetComponents<Lamp>();
    const auto top = lamps.at(1)->twin;
    EXPECT_EQ(lamps[0]->twin, lamps[1]);
    EXPECT_FALSE(lamps[1]->Enabled());
    // 60 rather than the desk's 40 means that the override was in place before OnCreated() ran.
    EXPECT_EQ(top->wattsWhenCreated, 60);
    EXPECT_EQ(top->shade, Resources::Load<Photo>("ui/linen"));
    EXPECT_FALSE(top->GetComponent<Plug>() || room->Find("desk/Drawer") || room->Find("desk/Blotter")->IsActiveSelf());
    // Blotter has no child called Top, so its "@Top" has to reach the sibling beside it in the
    // desk.
    EXPECT_EQ(room->Find("desk/Blotter")->GetComponent<Plug>()->socket, top->Object());
    // An override belongs to that one use: the desk built by itself still has its 40 watts.
    EXPECT_EQ(Instantiate(Resources::Load<Template>("ui/desk"))->GetComponentInChildren<Lamp>()->watts, 40);
}

TEST_F(AuthoredObjectsTest, RectanglesLieWhereTheyAreAnchored) {
    // With its pivot at the lower left corner, the parent spans (0, 0) to (1000, 600), so a
    // child's world bounds read directly as distances within it.
    const auto parent = Instantiate(Template::Parse(R"({"rect": {"size": [1000, 600], "pivot": [0, 0]}})"));
    // Four margins count from the left, bottom, right and top: 10, 20, 30, 40 leave x from 10 to
    // 1000 - 30 = 970 and y from 20 to 600 - 40 = 560, and the size of 9 has no effect. Stretched
    // along the bottom only, the margin of 50 sets x from 50 to 950, while position and size set y
    // from 5 to 5 + 80. Anchored to the left half, 500 wide, margins of 10 and 20 leave 10 to 490
    // and 20 to 580.
    const std::pair<std::string, Rect> cases[] = {
        {R"({})", {{450, 250}, {550, 350}}},
        {R"({"anchor": "top-left", "pos": [40, -40], "size": [200, 60]})", {{40, 500}, {240, 560}}},
        {R"({"anchor": "stretch", "size": [9, 9], "margin": [10, 20, 30, 40]})", {{10, 20}, {970, 560}}},
        {R"({"anchor": "stretch-bottom", "pos": [0, 5], "size": [0, 80], "margin": 50})", {{50, 5}, {950, 85}}},
        {R"({"anchor": [0, 0, 0.5, 1], "pivot": [1, 0], "margin": [10, 20]})", {{10, 20}, {490, 580}}},
    };
    for (const auto& [rect, expected] : cases) {
        const Rect bounds = Instantiate(Template::Parse("{\"rect\":" + rect + "}"), parent)->transform.WorldBounds();
        EXPECT_TRUE(bounds.min == expected.min && bounds.max == expected.max) << rect;
    }
}

TEST_F(AuthoredObjectsTest, MistakesNameTheFileAndThePlace) {
    // The first text is pasted into the child "A" of a template named Bad, so "use": "Bad" makes
    // the template contain itself. A lone "oops" has no value and breaks the JSON itself, which is
    // why that message gives a line instead of an object.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Lamb": {})", "Bad/A: unknown component \"Lamb\""},
        {R"("Lamp": {"wats": 1})", "Bad/A: Lamp.wats: unknown field"},
        {R"("Lamp": {"twin": "@.."})", "Bad/A: Lamp.twin: there is no Lamp at \"@..\""},
        {R"("Lamp": {"shade": "ui/desk"})", "Lamp.shade: there is no Photo named \"ui/desk\""},
        {R"("Lamp": {"shade": "Torn"})", "Torn.photo in"},
        {R"("Lamp": {"onLit": {"target": "@.", "method": "Dim"}})", "no method \"Dim\""},
        {R"("Plug": {})", "Plug: \"Socket\" must be set"},
        {R"("rect": {"anchor": "middle"})", "Bad/A: unknown anchor"},
        {R"("size": 1)", "Bad/A: size: unknown field"},
        {R"("use": "ui/desk", "set": {"Leg": {}})", "children[0].set.Leg: there is no such object"},
        {R"("use": "Bad")", "needs itself"},
        {R"("oops")", "line 1"},
    };
    for (const auto& [keys, message] : cases) {
        const auto bundle = MakeBundle(
            {{"Bad.template.json", R"({"children": [{"name": "A", )" + keys + "}]}"}, {"Torn.photo", "torn"}});
        // Loading and building share one lambda, since a mistake may come to light in either step.
        EXPECT_THAT([&] { Instantiate(bundle->Load<Template>("Bad")); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("Bad.template.json"), HasSubstr(message))));
    }
    // None of the failed builds may leave an object behind in the world.
    EXPECT_TRUE(Engine::Get<World>().Roots().empty());
}

// The desk's Lamp starts at 40 and is brightened by 10, so the copy starts from 50. The copy's
// event adds 2 to the copy alone, which gives 52 against 50; had its target still been the
// original, those numbers would be swapped.
TEST_F(AuthoredObjectsTest, CopiesRemapInnerReferencesAndKeepOuterOnes) {
    const auto room = Instantiate(Template::Parse(R"({"Lamp": {}, "children": [{
        "use": "ui/desk",
        "set": {"Top": {"Lamp": {"twin": "@../..", "onLit": {"target": "@.", "method": "Brighten", "argument": 2}}}}
    }]})"));
    const auto original = room->Child(0)->GetComponentInChildren<Lamp>();
    EXPECT_TRUE(SendMessage(original->Object(), "Brighten", 10));
    EXPECT_FALSE(SendMessage(original->Object(), "Dim"));

    // Copies a living object rather than a template, so the copy takes the values of this moment
    // and not the authored ones.
    const auto desk = Instantiate(room->Child(0), room);
    const auto copy = desk->GetComponentInChildren<Lamp>();
    copy->onLit.Dispatch();

    EXPECT_EQ(desk->name, "desk(Clone)");
    EXPECT_EQ(copy->GetComponent<Plug>()->socket, desk);
    // "@../.." leads from Top past the desk to the room, outside what was copied, so both lamps
    // share that twin. The socket lies inside and moves to the new desk.
    EXPECT_EQ(copy->twin, room->GetComponent<Lamp>());
    EXPECT_EQ(copy->shade, original->shade);
    EXPECT_EQ(copy->watts, 52);
    EXPECT_EQ(original->watts, 50);
}

// An int ends at 2147483647, so 3000000000 is refused as 2.5 is. Each call of the event stands
// alone: the third still runs and brings the watts from 0 to 3.
TEST_F(AuthoredObjectsTest, AnArgumentThatItsParameterCannotHoldIsNamedAndTheCallPassedOver) {
    const auto room = Instantiate(Template::Parse(R"({"Lamp": {"onLit": [
        {"target": "@.", "method": "Brighten", "argument": 2.5},
        {"target": "@.", "method": "Brighten", "argument": 3000000000},
        {"target": "@.", "method": "Brighten", "argument": 3}]}})"));
    const auto lamp = room->GetComponent<Lamp>();
    lamp->onLit.Dispatch();
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(HasSubstr("Brighten: expected an integer, found 2.5"),
                                                         HasSubstr("found 3000000000")));
    // True tells that a method of that name was found, even though its argument was refused and
    // the watts stay as they were.
    EXPECT_TRUE(SendMessage(lamp->Object(), "Brighten", 99.9));
    ExpectProblem("Brighten: expected an integer, found 99.9");
    EXPECT_EQ(lamp->watts, 3);
}

TEST_F(AuthoredObjectsTest, AssetsOutliveTheirBundleAndAreSharedWhileHeld) {
    auto bundle = MakeBundle({{"Lamp.template.json", R"({"Lamp": {"shade": "Silk"}})"},
                              {"Silk.photo", ""},
                              {"Silk.caption.txt", "red"},
                              {"Silk.data.json", R"({"$type": "Album", "cover": "Silk"})"}});
    const auto loading = bundle->LoadAsync<Template>("Lamp");
    const auto wrongType = bundle->LoadAsync<Photo>("Lamp");
    // Unloading with false while both loads are pending must neither cancel them nor spoil what
    // they deliver.
    bundle->Unload(false);
    EXPECT_TRUE(loading.IsPending());
    Step();
    // Asking for the wrong type resolves to null and is not a failure.
    EXPECT_EQ(wrongType.Value(), nullptr);

    const auto silk = Instantiate(loading.Value())->GetComponent<Lamp>()->shade;
    EXPECT_EQ(silk->caption, "red");
    EXPECT_NE(silk->decodedOn, std::this_thread::get_id());

    bundle = Bundle::Open(bundlePath);
    // Only a weak pointer is kept, so the album found by the next line is held by the bundle.
    // "Silk" names a photo as well as an album, and the type asked for decides between them.
    std::weak_ptr<Album> album = bundle->Load<Album>("Silk");
    EXPECT_EQ(album.lock()->cover, silk);
    // Unloading with true also ends assets that others still hold: silk remains a valid pointer,
    // but its asset is no longer alive. Opening the bundle again gives a fresh one.
    bundle->Unload(true);
    EXPECT_TRUE(album.expired());
    EXPECT_FALSE(silk->IsAlive() || bundle->IsAlive());
    EXPECT_TRUE(Bundle::Open(bundlePath)->Load<Photo>("Silk")->IsAlive());
    EXPECT_EQ(Resources::Load<TextAsset>("BuildInfo.json"), Resources::Load<TextAsset>("BuildInfo"));
}

TEST_F(AuthoredObjectsTest, DamageIsAnErrorThatNamesTheFile) {
    MakeBundle({{"Notes.txt", "the butler did it"}});
    // The second argument is the checksum to expect. Left out, as below, a damaged file still
    // opens and the damage shows only on reading the entry.
    EXPECT_THAT([&] { Bundle::Open(bundlePath, 1); }, ThrowsMessage<AssetError>(HasSubstr("study: the checksum")));

    // A zip entry's local header takes 30 bytes and this name 9, so without extra fields the text
    // begins at byte 39 and byte 45 lies within it.
    constexpr int kInsideTheFirstEntry = 45;
    // The default mode opens for reading and writing and so does not empty the file. The temporary
    // stream closes at the end of the statement, which puts the byte on disk before the bundle is
    // opened.
    std::fstream(bundlePath).seekp(kInsideTheFirstEntry).put('!');
    const auto loading = Bundle::Open(bundlePath)->LoadAsync<TextAsset>("Notes");
    Step();
    EXPECT_THAT([&] { loading.Value(); }, ThrowsMessage<AssetError>(HasSubstr("Notes.txt in")));

    // A zip file's directory lies at its end, so cutting there leaves nothing to open it by.
    std::filesystem::resize_file(bundlePath, kInsideTheFirstEntry);
    EXPECT_THAT([&] { Bundle::Open(bundlePath); }, ThrowsMessage<AssetError>(HasSubstr("study")));

    // A picture is decoded only when it is first read or drawn, which is when a damaged one shows it.
    RegisterEngineTypes(Engine::Get<TypeRegistry>());
    Pixels speckled(32, 32);
    for (int at = 0; at < 32 * 32; ++at) {
        // The casts wrap at 256: texel 40 lies at (8, 1) with red 280 - 256 = 24 and green 40.
        speckled.At(at % 32, at / 32) = {static_cast<std::uint8_t>(at * 7), static_cast<std::uint8_t>(at), 9, 255};
    }
    const std::string png = speckled.EncodePng();
    const auto pictures = MakeBundle({{"Torn.png", png.substr(0, png.size() / 2)},
                                      {"Torn.sprite.json", R"({"readable": true})"},
                                      {"Smudged.scene.json", R"([{"name": "A", "Lamp": {"watts": "bright"}}])"}});
    const auto torn = pictures->Load<Sprite>("Torn");
    ASSERT_TRUE(torn);
    EXPECT_THAT([&] { torn->GetTexture()->GetPixels(); }, ThrowsMessage<AssetError>(HasSubstr("Torn: ")));
    const auto scene = LoadSceneAsync("Smudged", LoadSceneMode::Additive, pictures);
    Step();
    // A scene that fails while loading does not throw out of Step(); the error waits in the
    // result's Reason().
    EXPECT_THAT(MessageOf(scene.Reason()), HasSubstr("Smudged.scene.json in"));
}

TEST_F(AuthoredObjectsTest, PictureFromABundleIsReadAgainForEachDecoding) {
    RegisterEngineTypes(Engine::Get<TypeRegistry>());
    Pixels speckled(32, 32);
    for (int at = 0; at < 32 * 32; ++at) {
        speckled.At(at % 32, at / 32) = {static_cast<std::uint8_t>(at * 7), static_cast<std::uint8_t>(at), 9, 255};
    }
    // The test keeps the texture but not the bundle, so the texture must be able to reach its file
    // by itself.
    const auto texture = MakeBundle({{"Speckled.png", speckled.EncodePng()}})->Load<Sprite>("Speckled")->GetTexture();
    // A draw-only picture gives up its texels at each upload, and comes back whole, or smaller, from its file.
    for (int upload = 0; upload < 2; ++upload) {
        EXPECT_EQ(texture->TakePixels(1), speckled);
    }
    EXPECT_EQ(texture->TakePixels(0.5F), speckled.Halved());
}

TEST_F(AuthoredObjectsTest, PartsOfAnEntryAreReadWhereTheyLie) {
    MakeBundle({{"Notes.txt", "the butler did it"}});
    const Archive archive(bundlePath, 0);
    EXPECT_EQ(archive.SizeOf("Notes.txt"), 17);
    struct Case {
        std::size_t offset;
        std::size_t count;
        const char* part;
    };
    // "did it" starts at 4 + 6 + 1 = 11, and asking for 100 bytes there yields the 6 that are
    // left. An offset at the end, 17, or beyond it gives an empty part, while an unknown entry
    // throws.
    for (const auto& [offset, count, part] :
         {Case{4, 6, "butler"}, Case{0, 3, "the"}, Case{11, 100, "did it"}, Case{17, 4, ""}, Case{40, 4, ""}}) {
        EXPECT_EQ(archive.ReadPart("Notes.txt", offset, count), part) << offset;
    }
    EXPECT_THROW(archive.ReadPart("Diary.txt", 0, 4), std::runtime_error);
    EXPECT_THROW(archive.SizeOf("Diary.txt"), std::runtime_error);

    // A compressed entry cannot be read from the middle, so it is read whole.
    std::string notes;
    // Repetition gives the compressor something to shorten. Each round is 19 characters long, so
    // offset 23 is the "butler" of the second round, at 19 + 4.
    for (int line = 0; line < 20; ++line) {
        notes += "the butler did it, ";
    }
    zip_t* packed = zip_open(bundlePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(packed, nullptr);
    // With 0 as the last argument libzip does not own the buffer, and it reads it only in
    // zip_close(), so notes has to live until then.
    zip_file_add(packed, "Notes.txt", zip_source_buffer(packed, notes.data(), notes.size(), 0), 0);
    ASSERT_EQ(zip_close(packed), 0);
    EXPECT_EQ(Archive(bundlePath, 0).ReadPart("Notes.txt", 23, 6), "butler");
}

TEST_F(AuthoredObjectsTest, SoundsAndPicturesFromABundleReadOnlyTheirHeadersUntilUsed) {
    RegisterEngineTypes(Engine::Get<TypeRegistry>());
    Pixels speckled(32, 16);
    for (int at = 0; at < 32 * 16; ++at) {
        speckled.At(at % 32, at / 32) = {static_cast<std::uint8_t>(at * 7), static_cast<std::uint8_t>(at), 9, 255};
    }
    // A WAV file whose samples follow a long chunk of notes, beyond what is read at first.
    const auto number = [](std::uint32_t value) {
        // Lowest byte first, as WAV files store numbers: 4000 is 0x0FA0 and becomes A0 0F 00 00.
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 24)};
    };
    const std::string notes(AudioClip::kHeaderBytes, 'n');
    const std::string samples(8000, '\0');
    // One channel of 16 bits at 4000 samples a second makes 8000 bytes a second, so the 8000 bytes
    // of samples last 1 second. The strings holding zero bytes are given their length, or they
    // would end at the first zero.
    const std::string wav = "RIFF" + number(0) + "WAVE" + "fmt " + number(16) + std::string("\x01\0\x01\0", 4) +
                            number(4000) + number(8000) + std::string("\x02\0\x10\0", 4) + "LIST" +
                            number(notes.size()) + notes + "data" + number(samples.size()) + samples;
    const auto bundle = MakeBundle({{"Speckled.png", speckled.EncodePng()}, {"Knock.wav", wav}});

    const auto texture = bundle->Load<Sprite>("Speckled")->GetTexture();
    EXPECT_EQ(texture->Width(), 32);
    EXPECT_EQ(texture->Height(), 16);
    EXPECT_EQ(texture->TakePixels(1), speckled);
    const auto knock = bundle->Load<AudioClip>("Knock");
    EXPECT_FLOAT_EQ(knock->Seconds(), 1);
    // The sound's bytes are the whole file, the long chunk of notes included, not just the
    // samples.
    EXPECT_EQ(*knock->Bytes(), wav);
}

TEST_F(AuthoredObjectsTest, ATemplateIsReadOnceWhileAReadOrABuildIsUnderWayAndLetGoAfter) {
    MakeBundle(
        {{"Lamp.template.json", R"({"Lamp": {"shade": "Silk"}})"},
         {"Silk.photo", ""},
         {"Shop.scene.json", R"([{"name": "Shop", "children": [{"use": "Lamp"}, {"use": "Lamp", "set": {}}]}])"}});
    auto library = std::make_shared<AssetLibrary>(bundlePath, 0);
    std::weak_ptr<Asset> lamp;
    {
        // Nobody here holds the template between the two loads; the pass does, and lets it go at
        // the end of this block.
        const AssetReadPass pass;
        lamp = library->Load("Lamp.template.json");
        EXPECT_EQ(library->Load("Lamp.template.json"), lamp.lock());
    }
    EXPECT_TRUE(lamp.expired());

    // The plan parses what the scene's read then takes; a plan whose files are never read holds nothing.
    const auto shop = LoadSceneAsync("Shop", LoadSceneMode::Additive, Bundle::Open(bundlePath));
    const std::weak_ptr<AssetLibrary> unread = library;
    // Prepares a file that is never loaded, then drops the last pointer to the library. After
    // Step() the library must be gone, so what was prepared may not keep it alive.
    library->Prepare({"Lamp.template.json"});
    library.reset();
    Step();
    EXPECT_TRUE(shop.IsResolved());
    const auto lamps = FindObject("Shop")->GetComponentsInChildren<Lamp>();
    ASSERT_EQ(lamps.size(), 2);
    // Both uses of the lamp, with an empty "set" and without one, end up with the same photo.
    EXPECT_TRUE(lamps[0]->shade && lamps[0]->shade == lamps[1]->shade);
    EXPECT_TRUE(unread.expired());
}

TEST_F(AuthoredObjectsTest, ScenesReplaceOrJoinTheLoadedOnes) {
    const auto bundle = MakeBundle({{"Study.scene.json", R"([{"name": "A", "Plug": {"socket": "@B"}}, {"name": "B"}])"},
                                    {"Broken.scene.json", R"({"Plug": {}})"}});
    LoadScene("Hall");
    FindObject("Mat")->KeepAcrossScenes();
    const auto study = LoadSceneAsync("Study", LoadSceneMode::Additive, bundle);
    // Would replace the loaded scenes, but it fails, and a failed load must leave them alone: Door
    // is still there after Step().
    const auto broken = LoadSceneAsync("Broken", LoadSceneMode::Single, bundle);
    const auto missing = LoadSceneAsync("Attic");
    EXPECT_FALSE(FindObject("A"));
    Step();
    EXPECT_TRUE(study.IsResolved() && broken.IsFailed() && missing.IsFailed());
    EXPECT_EQ(FindComponent<Plug>()->socket, FindObject("B"));
    EXPECT_TRUE(FindObject("Door"));

    // A single load clears the first scene and the one added to it alike; only Mat, marked to be
    // kept, stays.
    LoadScene(kBlankScene);
    EXPECT_FALSE(FindObject("Door") || FindObject("A"));
    EXPECT_TRUE(FindObject("Mat"));
}

}  // namespace
}  // namespace tarnwick
