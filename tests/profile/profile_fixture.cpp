/*
 * Builds the profile's services in an injector and gives the tests their handles on them: starting
 * a run, going online, pressing Play, and reading or writing progress and save files. Bind() makes
 * the services anew for the constructor and for each Restart(), so the player passes from one run
 * to the next through the disk. The player's calls to the backend end in a scripted object, where
 * they wait for the test's answer.
 */
#include "profile/profile_fixture.h"

#include "case/lifecycle/case_progression_saving.h"
#include "config/build_info.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/network.h"
#include "frame/lifecycle/application_model.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/logging/game_logger.h"
#include "frame/services/service_runner.h"
#include "profile/initialize_player_commands.h"
#include "profile/migration/migration_commands.h"
#include "profile/player_progression_strategies.h"
#include "profile/player_service.h"
#include "profile/saving/save_buffer_commands.h"
#include "profile/saving/save_profile_commands.h"
#include "profile/saving/save_with_backend_service.h"
#include "profile/storage/disk_providers.h"
#include "profile/storage/local_player_data_strategy.h"

namespace tarnwick {
namespace {

std::string CaseId(int caseNumber) {
    return "case" + std::to_string(caseNumber);
}

}  // namespace

// Runs after each test, while the injector still exists, since members are destroyed only after
// this body. It fails the test if a logged line holds the guest's identifier or the word that the
// tests use as a token.
ProfileTest::~ProfileTest() {
    const std::string identifier = Player().GuestDeviceIdentifier();
    for (const std::string& line : log.Lines()) {
        EXPECT_THAT(line, testing::Not(testing::AnyOf(testing::HasSubstr(identifier), testing::HasSubstr("secret"))));
    }
}

// The binder, which was built on the injector, and the injector are let go before the engine
// restarts. References obtained through Get() must not be used after this, and the new backend has
// no calls yet.
void ProfileTest::Restart() {
    commands.reset();
    injector.reset();
    RestartEngine();
    Bind();
}

// Sets both the switch and the reachability. It belongs after Restart(), which starts offline.
void ProfileTest::GoOnline() {
    const std::string gateway = "service.quillory-game-gateway.app.connect.default.";
    // The .invalid ending is reserved and resolves to no host, so a request sent past the scripted
    // backend would not arrive anywhere.
    BuildInfo::UpdateData(Json::Object{{"client.vendric.app.BackendCommunicationEnabled", true},
                                       {gateway + "Protocol", "https"},
                                       {gateway + "HostId", "gateway.invalid"},
                                       {gateway + "HostPort", ""},
                                       {gateway + "RootPath", ""}});
    Engine::Get<Network>().SetReachability(NetworkReachability::LocalAreaNetwork);
}

// The promise stays open while a command waits for the backend, and does not resolve when one
// fails.
Promise<> ProfileTest::Play() {
    return Run<InitializePlayerAccountCommand, InitializePlayerProfileCommand, HandleSaveVersion>();
}

// Changes the model only; the disk has it after Save(). The text is stored as the bound writer
// encodes it, and Progress() decodes it.
void ProfileTest::SetProgress(int caseNumber, const std::string& text) {
    Inventory().SetProgressionForCase(caseNumber, CaseId(caseNumber), Get<PlayerProgressionService>().Write(text));
}

std::optional<std::string> ProfileTest::Progress(int caseNumber) {
    return Get<PlayerProgressionService>().Read(Inventory().GetProgressionForCase(CaseId(caseNumber), caseNumber),
                                                Player().Properties());
}

// Gives the bytes as stored. An unreadable file throws through value() instead of being left out.
std::map<std::string, std::string> ProfileTest::SavedFiles() {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(SaveFolder::ProfileSaveFolderPath())) {
        files[file.path().filename()] = Files::Read(file).value();
    }
    return files;
}

// Goes past the models and the disk providers, so a test can store whatever text it likes under a
// key.
void ProfileTest::WriteGzipped(const std::string& key, std::string_view text) {
    SaveFolder::Write({{key, Gzip(text)}});
}

Json ProfileTest::ReadGzipped(const std::string& key) {
    return Json::Parse(Gunzip(SaveFolder::Read(key).value()));
}

// The order matters: BindStorage() already creates objects with Get(), so the logger and the
// signals are bound before it.
void ProfileTest::Bind() {
    injector = std::make_shared<Injector>();
    commands = std::make_shared<CommandBinder>(injector);
    injector->Bind<AbstractLogger>().ToSingleton<GameLogger>();
    injector->Bind<IRoutineRunner, ITimeDispatcher>().ToSingleton<ServiceRunner>();
    injector->BindSingletons<ApplicationModel, ApplicationPauseSignal, ApplicationQuitSignal, PlayerModel,
                             InitializePlayerProfileFailedSignal, SaveFileSetAsideSignal, NewerSaveKeptSignal,
                             DeviceCopyKeptSignal>();
    BindStorage();
    BindBackend();
    BindSaving();
}

// Readers are bound by name for both formats, but the one writer is the compressing one: plain
// text can still be read, and whatever is written again comes out compressed.
void ProfileTest::BindStorage() {
    injector->BindSingletons<PlayerProgressionService, PlayerProfileTemplateModel>();
    injector->Bind<IPlayerProgressionReaderStrategy>("PlainTextPlayerProgressionStrategy")
        .ToSingleton<PlainTextPlayerProgressionStrategy>();
    injector->Bind<IPlayerProgressionReaderStrategy>("CompressedPlayerProgressionStrategy")
        .ToSingleton<CompressedPlayerProgressionStrategy>();
    injector->Bind<IPlayerProgressionWriterStrategy>().ToSingleton<CompressedPlayerProgressionStrategy>();
    injector->Bind<IReadDiskProvider>("JSONDiskProvider").ToSingleton<JSONDiskProvider>();
    injector->Bind<IReadDiskProvider>("CompressedBinaryJSONDiskProvider")
        .ToSingleton<CompressedBinaryJSONDiskProvider>();
    injector->Bind<IWriteDiskProvider>().ToSingleton<CompressedBinaryJSONDiskProvider>();
    injector->Bind<IDiskProvider>().ToSingleton<DiskProvider>();
    injector->Bind<IPlayerProfileDataStrategy>("LocalPlayerDataStrategy").ToSingleton<LocalPlayerDataStrategy>();
    injector->Bind<IPlayerAccountDataStrategy>().ToSingleton<LocalPlayerDataStrategy>();
    injector->Bind<ICasesDatabase, CasesDatabase, ICaseNumberLookup>().ToSingleton<CasesDatabase>();

    const auto definition = std::make_shared<CaseVO>();
    definition->Id = CaseId(4);
    definition->CaseNumber = 4;
    Get<CasesDatabase>().SetData({definition});
    Get<PlayerProfileTemplateModel>().Profile = FromJsonText<std::shared_ptr<PlayerProfile>>(
        R"({"properties": {"v": 3, "c": {"0": 250}, "pFT": "Compressed"}})");
}

// One object stands behind all the interfaces bound to it, so sign-ins, uploads, queries and
// migrations land in one place for the test to answer.
void ProfileTest::BindBackend() {
    backend = std::make_shared<ScriptedBackend>();
    injector->Bind<IPlayerProfileDataStrategy>("PendrelBackendPlayerDataStrategy").ToValue(backend);
    injector->Bind<IPlayerAccountMigrationStrategy, IPlayerFacebookAccountStrategy>().ToValue(backend);
    injector->BindSingletons<Backend, ConnectionUtility, PendrelBackendRequestStrategy, NoBackendAuthorizationSignal>();
    injector->Bind<IPlayerService>().ToSingleton<PlayerService>();
}

void ProfileTest::BindSaving() {
    injector->Bind<ISaveBuffer>().ToSingleton<SaveBuffer>();
    injector->Bind<int>("SaveFrameBufferInterval").ToValue(1);
    injector->Bind<ICaseProgressionSaveService>().ToSingleton<MultiThreadedCaseProgressionSaveService>();
    injector->BindSingletons<SaveWithBackendService, SavePlayerProfileSucceededSignal, SavePlayerProfileFailedSignal,
                             SavePlayerProfileOnPendrelFailedSignal, ResetPlayerSaveBackendTimerSignal,
                             EnableAutoSaveWithBackendSignal, DisableAutoSaveWithBackendSignal>();

    commands->Bind<RequestSaveSignal>().To<RequestSaveIfNeededCommand>();
    commands->Bind<SavePlayerProfileWithBackendSignal>().To<SavePlayerProfileWithBackendCommand>();
    // Both signals run the same sequence, so Save() in a test does what a ready buffer does. The
    // case details are updated before the save command runs, so that the save includes them.
    for (Chain* chain : {&commands->Bind<SavePlayerProfileOnBufferReadySignal>(),
                         &commands->Bind<SavePlayerProfileFireAndForgetSignal>()}) {
        chain->InSequence()
            .Pooled()
            .To<UpdatePlayerProfileCaseProgressionDetailsCommandIfNeeded, SavePlayerProfileFireAndForgetCommand>();
    }
}

}  // namespace tarnwick
