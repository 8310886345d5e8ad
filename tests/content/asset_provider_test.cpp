/*
 * Runs the asset provider against bundle files written into the test's data folder and checks
 * which requests share an opening, when a bundle closes and what a failed request reports. The
 * fixture puts a watched loader under the provider, so a test can slow the reads and later ask
 * whether an opened bundle is still alive. Tests make their requests first, then run frames
 * through Step or Settled, and only then read values or reasons. The sprite cache, the bindings
 * provider and the template command are tested on top of the same bindings in the cross context.
 */
#include <fstream>

#include "content/asset_cache.h"
#include "content/cached_asset_loader.h"
#include "content/commands/load_asset_commands.h"
#include "content/game_bindings_provider.h"
#include "content/provider/bundle_asset_provider.h"
#include "content/provider/bundle_loader.h"
#include "di/context.h"
#include "engine/engine_types.h"
#include "engine/platform/files.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/bundle.h"
#include "engine/scene/world.h"
#include "frame/file_utils.h"
#include "frame/logging/game_logger.h"
#include "frame/services/service_runner.h"
#include "support/bundle_file.h"
#include "support/engine_test.h"
#include "support/fake_localization_manager.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The real loader, slowed down at will, which remembers the bundles that it opened.
struct WatchedLoader : IBundleLoader {
    BundleTask Load(const std::string& bundleId, ConfiguredItem item, const Hash128& version) override {
        return Watch(real.Load(bundleId, item, version));
    }

    // Takes the real load by value, so the coroutine owns it while it waits. With a delay of 3 it
    // yields the untouched load's status three times before the load is advanced at all.
    BundleTask Watch(BundleTask load) {
        for (int frame = 0; frame < delay; ++frame) {
            co_yield load.Status();
        }
        // One advance has to bring the real load to its end, since nothing advances it again and
        // the next yield passes its status on as the result.
        load.Advance();
        // Only successes are recorded, so the size of the list counts real openings and a failed
        // read leaves the indices as they were.
        if (load.HasSucceeded()) {
            opened.push_back(load.Data());
        }
        co_yield load.Status();
    }

    ContentManagerWrapper real;
    // Read again at each turn of the loop in Watch, so a change also affects a load that is
    // already waiting.
    int delay = 0;
    // These pointers keep the bundle objects after the provider has let go of them, which is what
    // allows a test to ask IsAlive of a closed one.
    std::vector<std::shared_ptr<Bundle>> opened;
};

class AssetProviderTest : public EngineTest {
protected:
    AssetProviderTest() {
        Injector& injector = Injector::CrossContext();
        injector.Bind<AbstractLogger>().ToSingleton<NullLogger>();
        injector.Bind<IRoutineRunner>().ToSingleton<ServiceRunner>();
        // Bound as a value, so the loader under the provider is the very one that the tests
        // inspect. It exists by now because member initialisers run before the constructor's body.
        injector.Bind<IBundleLoader>().ToValue(loader);
        injector.Bind<IAssetProvider>().ToSingleton<AssetProvider>();
        provider = injector.Get<IAssetProvider>();
        Author("notes", {{"a.txt", "A"}, {"b.txt", "B"}});
    }

    // An asset is later asked for by its file name without the extension: a.txt in notes is asset
    // "a". The id may contain a folder, as in "included/hall_scene".
    void Author(const std::string& bundleId, const std::map<std::string, std::string>& files) const {
        WriteBundleFile(dataFolder.Path() / "bundle" / bundleId, files);
    }

    // Settled means resolved or rejected, so callers still have to tell the two apart. A promise
    // that stays pending fails the expectation but does not end the test. The copy returned lets a
    // temporary promise be passed in and read afterwards.
    template <class P>
    P Settled(const P& promise) {
        EXPECT_TRUE(RunUntil([&] { return !promise.IsPending(); }));
        return promise;
    }

    auto LoadNote(const std::string& name) const { return provider->LoadAsset<TextAsset>(name, "notes"); }

    std::shared_ptr<WatchedLoader> loader = std::make_shared<WatchedLoader>();
    std::shared_ptr<IAssetProvider> provider;
};

TEST_F(AssetProviderTest, RequestsShareOneOpeningOfABundleWhichClosesAfterTheLast) {
    const auto first = LoadNote("a");
    const auto again = LoadNote("a");
    const auto other = LoadNote("b");
    // The same asset under a type that it does not have: this request alone is rejected, while the
    // other three still share the bundle.
    const auto otherType = provider->LoadAsset<Sprite>("a", "notes");
    Step(2);

    EXPECT_EQ(first.Value(), again.Value());
    EXPECT_EQ(first.Value()->Text() + other.Value()->Text(), "AB");
    EXPECT_EQ(MessageOf(otherType.Reason()), "Asset a (notes) is not a valid Sprite.");
    ASSERT_EQ(loader->opened.size(), 1);
    // Closing after the last request takes the bundle but not the assets that came out of it.
    EXPECT_FALSE(loader->opened[0]->IsAlive());
    EXPECT_TRUE(first.Value()->IsAlive());
}

TEST_F(AssetProviderTest, AChainOfLoadsTakesOneFrameForEach) {
    int loaded = 0;
    std::function<void()> loadAgain = [&] {
        // The next load starts inside the callback of the one before. One load a frame after a
        // first frame without a result makes five in six steps; a load that resolved at once would
        // recurse here without end.
        LoadNote("a").Then([&] {
            ++loaded;
            loadAgain();
        });
    };
    loadAgain();
    Step(6);
    EXPECT_EQ(loaded, 5);
}

TEST_F(AssetProviderTest, EveryRequestWaitingForAMissingBundleFailsAndLeavesNoHoldBehind) {
    // Three frames of delay outlast the Step(2) below, so the preload arrives while the first read
    // is still waiting.
    loader->delay = 3;
    // Scene "Late" lives in bundle "late_scene", the lower-case name with a suffix, so both
    // requests wait for the same missing file.
    std::vector<PromiseBase> requests{provider->LoadAsset<TextAsset>("a", "late_scene"), provider->LoadScene("Late")};
    Step(2);
    requests.push_back(provider->PreloadAssetBundle("late_scene"));
    for (const PromiseBase& request : requests) {
        EXPECT_THAT(MessageOf(Settled(request).Reason()),
                    testing::StartsWith("Failed to load bundle late_scene. Received error: [Error: Code=Other"));
    }
    ExpectProblem("Couldn't load asset configuredItem=[bundle] assetId=[late_scene] from anywhere");

    // The file appears only now. A failure that was remembered would reject the next request as
    // well.
    Author("late_scene", {{"a.txt", "A"}});
    EXPECT_TRUE(Settled(provider->LoadAsset<TextAsset>("a", "late_scene")).IsResolved());
    // Index 0 is the opening of this last load, as the failed reads were not recorded. Had the
    // failed preload left its hold behind, the bundle would still be alive.
    EXPECT_FALSE(loader->opened.at(0)->IsAlive());
}

TEST_F(AssetProviderTest, AGarbledBundleGivesAnErrorOrTheRightText) {
    const auto file = dataFolder.Path() / "bundle/notes";
    const std::string intact = *Files::Read(file);
    int failures = 0;
    for (std::size_t at = 0; at < intact.size(); ++at) {
        // Inverts all bits of one byte, 0x50 becoming 0xAF for example, and starts from the intact
        // text each time so that damage does not add up. The temporary stream closes at the end of
        // the statement, so the file is complete before it is loaded.
        std::ofstream(file, std::ios::binary) << std::string(intact).replace(at, 1, 1, static_cast<char>(~intact[at]));
        // A changed byte may be one that does not matter to the reader, so success is allowed, but
        // only with the right text.
        if (const auto note = Settled(LoadNote("a")); note.IsResolved()) {
            EXPECT_EQ(note.Value()->Text(), "A") << at;
        } else {
            ++failures;
        }
    }
    // Without a single failure the loop would prove nothing about damaged files.
    EXPECT_GT(failures, 0);
    EXPECT_THAT(log.TakeProblems(),
                testing::Each(testing::AnyOf(HasSubstr("from anywhere"), HasSubstr("cannot be used"))));
    EXPECT_TRUE(std::ranges::none_of(loader->opened, &Bundle::IsAlive));
}

TEST_F(AssetProviderTest, APreloadedBundleStaysOpenUntilItIsUnloaded) {
    Settled(provider->PreloadAssetBundle("notes"));
    const auto note = Settled(LoadNote("a")).Value();
    // A second preload neither opens the bundle again nor needs an unload of its own: the single
    // unload below is enough.
    Settled(provider->PreloadAssetBundle("notes"));
    ASSERT_EQ(loader->opened.size(), 1);
    EXPECT_TRUE(loader->opened[0]->IsAlive());

    // With true the unload also takes the assets that were loaded from the bundle, unlike the
    // closing after a last request.
    EXPECT_TRUE(Settled(provider->UnloadAssetBundle("notes", true)).IsResolved());
    EXPECT_FALSE(note->IsAlive());
    // Unloading a bundle that is no longer open still resolves.
    EXPECT_TRUE(Settled(provider->UnloadAssetBundle("notes", true)).IsResolved());
}

TEST_F(AssetProviderTest, ARequestThatFollowsAnUnloadNeverGetsTheClosedBundle) {
    // One bundle with both a scene and a text, so that a scene can hold the bundle from which the
    // text is then requested.
    Author("notes_scene", {{"Notes.scene.json", "{}"}, {"a.txt", "A"}});
    for (const bool isHeldByAScene : {false, true}) {
        Settled(provider->PreloadAssetBundle("notes_scene"));
        if (isHeldByAScene) {
            Settled(provider->LoadSceneAdditive("Notes", /*autoCleanup=*/false));
        }
        // Not waited for, so that the next request comes right behind the unload.
        provider->UnloadAssetBundle("notes_scene", true);
        EXPECT_TRUE(Settled(provider->LoadAsset<TextAsset>("a", "notes_scene")).Value()->IsAlive());
        // The newest opening closes after its one request, unless the loaded scene still holds the
        // bundle.
        EXPECT_EQ(loader->opened.back()->IsAlive(), isHeldByAScene);
    }
}

TEST_F(AssetProviderTest, ASceneLoadsOnceForEqualRequestsAndAFaultyOneFails) {
    // Scene "included/Hall" is looked up as Hall.scene.json in bundle "included/hall_scene". The
    // cellar's bundle has no scene file at all, and the attic's holds JSON that is never closed.
    Author("included/hall_scene", {{"Hall.scene.json", R"({"tag": "hall"})"}});
    Author("cellar_scene", {{"a.txt", ""}});
    Author("attic_scene", {{"Attic.scene.json", "{"}});
    // Shows whether the current scene was replaced: the handle turns false once its object is
    // gone.
    const auto porch = SceneObject::Create("Porch");

    const auto first = provider->LoadSceneAdditive("included/Hall");
    // The equal request gets the same promise, and the single object tagged "hall" shows that the
    // scene was not built twice.
    EXPECT_EQ(Settled(provider->LoadSceneAdditive("included/Hall")), first);
    EXPECT_EQ(Engine::Get<World>().FindAllWithTag("hall").size(), 1);

    EXPECT_EQ(MessageOf(Settled(provider->LoadScene("Cellar")).Reason()),
              "Failed to load scene Cellar from bundle cellar_scene. Not found.");
    EXPECT_THAT(MessageOf(Settled(provider->LoadSceneAdditive("Attic", false)).Reason()),
                HasSubstr("Attic.scene.json"));
    // Neither the additive load nor the failed LoadScene may clear what was there. Only the
    // replacing load below does.
    EXPECT_TRUE(porch);

    Settled(provider->LoadScene("included/Hall"));
    EXPECT_FALSE(porch);
    EXPECT_TRUE(std::ranges::none_of(loader->opened, &Bundle::IsAlive));
}

TEST_F(AssetProviderTest, ABatchFillsItsReferencesSkipsWhatIsMissingAndWaitsForLatecomers) {
    const AssetDatabaseReference<TextAsset> a("a", "notes");
    const AssetDatabaseReference<TextAsset> b("b", "notes");
    const AssetDatabaseReference<TextAsset> missing("c", "notes");
    std::vector<float> progress;
    Promise<> done;
    {
        // The batch is destroyed at the end of this block, before any frame has run, so its
        // promise and references must be served without it.
        CachedAssetLoader<TextAsset> batch(*provider);
        // An empty batch has nothing to wait for and resolves at once.
        EXPECT_TRUE(batch.LoadAll().IsResolved());
        batch.Add({a, missing, AssetDatabaseReference<TextAsset>("a", "")});
        done = batch.LoadAll().Progress([&](float part) { progress.push_back(part); });
        batch.Add(b);
    }
    ExpectProblem("Incomplete payload. Asset Name = a | Bundle Name =  - Ignoring.");

    EXPECT_TRUE(Settled(done).IsResolved());
    // Three references count: a, the missing one and the late b. Each adds a third when it ends,
    // found or not, while the one without a bundle name is left out of the total.
    EXPECT_THAT(progress, ElementsAre(1.0F / 3, 2.0F / 3, 1));
    EXPECT_EQ(a.CachedAsset()->Text() + b.CachedAsset()->Text(), "AB");
    EXPECT_FALSE(missing.IsAssetCached());
}

class AssetCacheTest : public AssetProviderTest {
protected:
    AssetCacheTest() {
        RegisterEngineTypes(Engine::Get<TypeRegistry>());
        Injector::CrossContext().Bind<IExtendedLocalizationManager>().ToSingleton<FakeLocalizationManager>();
        // Created last, when the provider bound by the base fixture and the localization manager
        // are both in place.
        cache = Injector::CrossContext().Create<AssetCache>();
    }

    // Gathers the references from single fields, maps and lists, then returns the names of those
    // without a loaded asset. A sprite field added to the cache is checked only if it is added
    // here too.
    std::vector<std::string> MissingSprites() const {
        std::vector<SpriteReference> sprites{cache->UnknownCulpritSprite, cache->AdditionalInvestigationSprite,
                                             cache->LandingLogoSprite};
        // Folds over its arguments, so maps with different key types can be passed in one call.
        const auto addValues = [&](const auto&... maps) {
            (std::ranges::for_each(maps, [&](const auto& entry) { sprites.push_back(entry.second); }), ...);
        };
        addValues(cache->CurrencyIcons, cache->ButtonCurrencyIcons, cache->TaskIcons, cache->TaskTypeIcons,
                  cache->GenericPopupImages);
        sprites.insert(sprites.end(), cache->HardPackIcons.begin(), cache->HardPackIcons.end());
        sprites.insert(sprites.end(), cache->SoftPackIcons.begin(), cache->SoftPackIcons.end());

        std::vector<std::string> missing;
        for (const SpriteReference& sprite : sprites) {
            if (!sprite.IsAssetCached()) {
                missing.push_back(sprite.AssetName);
            }
        }
        return missing;
    }

    std::shared_ptr<AssetCache> cache;
};

TEST_F(AssetCacheTest, EverySpriteShipsAndComesBackAfterItsContextWasUnloaded) {
    for (const AssetCacheContext context : EnumValues<AssetCacheContext>()) {
        Settled(cache->CacheAssetsForContext(context));
        EXPECT_EQ(cache->IsContextCached(context), context != AssetCacheContext::None);
    }
    EXPECT_THAT(MissingSprites(), testing::IsEmpty());

    cache->UnloadAssetsForContext(AssetCacheContext::MainMenu);
    // The main menu accounts for 13 of the gathered references, so this number changes with that
    // context's sprites.
    EXPECT_EQ(MissingSprites().size(), 13);
    Settled(cache->CacheAssetsForContext(AssetCacheContext::MainMenu));
    Step(2);
    EXPECT_THAT(MissingSprites(), testing::IsEmpty());
}

TEST_F(AssetProviderTest, BindingTextsGatherOverRequestsButARepeatedLoadStartsAfresh) {
    Author("texts", {{"Shared_CommandBindings.json", "shared"},
                     {"Own_CommandBindings.json", "own"},
                     {"Own_MediationBindings.json", "views"}});
    const auto model = std::make_shared<GameBindingsModel>();
    Injector::CrossContext().Bind<IGameBindingsModel>().ToValue(model);
    const auto bindings = Injector::CrossContext().Create<GameBindingsProvider>();
    const auto load = [&](const std::string& set) {
        // No set has injection bindings and "Shared" has no mediation bindings either, so a
        // missing text must not fail the load.
        const auto promise = bindings->LoadBindings(
            "Game", "texts", {set + "_MediationBindings", set + "_InjectionBindings", set + "_CommandBindings"});
        EXPECT_TRUE(Settled(promise).IsResolved());
    };

    load("Own");
    model->RemoveBindingsContext("Game");
    // In the second round "Shared" is a repeated load and empties what was gathered. Otherwise the
    // list would read shared, own, shared, own.
    for (int attempt = 0; attempt < 2; ++attempt) {
        load("Shared");
        load("Own");
        EXPECT_THAT(model->GetBindings("Game", FileUtils::CommandBindingsKey), ElementsAre("shared", "own"));
        EXPECT_THAT(model->GetBindings("Game", FileUtils::MediationBindingsKey), ElementsAre("views"));
    }
    EXPECT_TRUE(bindings->LoadBindings("Game", "texts", {}).IsResolved());
}

struct FurnishSignal : Signal<std::string> {};

struct PlaceFurnitureCommand : InstantiatePrefabFromBundleCommand {
    std::string BundleId() const override { return "furniture"; }
    // The name is the string that the signal was dispatched with, so one command class serves each
    // template in the test.
    std::string AssetId() const override { return *name; }
    std::string ParentName() const override { return "Room"; }
    Inject<std::string> name{this};
};

struct FurnishContext : Context {
    using Context::Context;
    void MapBindings() override {
        // The command stands twice in the sequence: a success places two instances, and a failure
        // of the first has to keep the second from running.
        Commands().Bind<FurnishSignal>().InSequence().To<PlaceFurnitureCommand, PlaceFurnitureCommand>();
    }
};

struct FurnishContextView : ContextView {
    void OnCreated() override { StartContext<FurnishContext>(); }
};

TEST_F(AssetProviderTest, ATemplateCommandPlacesItsInstanceOrStopsTheSequence) {
    // The command names the bundle just "furniture", and is expected to find it in the included
    // folder.
    Author("included/furniture",
           {{"Chair.template.json", "{}"}, {"Broken.template.json", R"({"NoSuchComponent": {}})"}});
    const auto furnish = std::make_shared<FurnishSignal>();
    // Bound before the view is added, so that the context which the view starts maps its commands
    // to this same signal.
    Injector::CrossContext().Bind<FurnishSignal>().ToValue(furnish);
    const auto room = SceneObject::Create("Room");
    room->AddComponent<FurnishContextView>();

    for (const std::string faulty : {"Missing", "Broken"}) {
        furnish->Dispatch(faulty);
        Step(5);
        ExpectProblem(faulty);
    }
    furnish->Dispatch("Chair");
    Step(5);
    // Both children come from the one "Chair" dispatch. The broken template, whose component is
    // unknown, must not leave a half-built object behind.
    EXPECT_EQ(room->ChildCount(), 2);
}

}  // namespace
}  // namespace tarnwick
