#pragma once

#include <deque>

#include "backend/backend_signals.h"
#include "backend/client/backend.h"
#include "backend/network/connection_utility.h"
#include "backend/player/backend_request_strategy.h"
#include "case/definitions/case_component_vo.h"
#include "case/model/cases_database.h"
#include "di/command_binder.h"
#include "di/injector.h"
#include "profile/player_model.h"
#include "profile/player_profile_template.h"
#include "profile/player_progression_service.h"
#include "profile/player_service_interface.h"
#include "profile/profile_signals.h"
#include "profile/storage/save_folder.h"
#include "support/engine_test.h"

namespace tarnwick {

/// A backend whose every call stays open until the test answers it.
struct ScriptedBackend : IPlayerProfileDataStrategy, IPlayerAccountMigrationStrategy, IPlayerFacebookAccountStrategy {
    template <class Request, class Response>
    struct Calls : std::deque<std::pair<Request, Promise<Response>>> {
        Promise<Response> Open(const Request& request) {
            return this->emplace_back(request, Promise<Response>()).second;
        }
        const Request& Last() const { return this->at(this->size() - 1).first; }
        Promise<Response> Answer() const { return this->at(this->size() - 1).second; }
    };

    Promise<InitPlayerProfileResponse> InitializePlayerProfile(const InitPlayerRequest& request) override {
        return inits.Open(request);
    }
    Promise<SavePlayerProfileResponse> SavePlayerProfile(const SavePlayerProfileRequest& request) override {
        return saves.Open(request);
    }
    Promise<OverwritePlayerProfileResponse> OverwritePlayerProfile(
        const OverwritePlayerProfileRequest& request) override {
        return overwrites.Open(request);
    }
    Promise<> ResetPlayerProfile() override { return reset; }
    Promise<DefaultMigratePlayerAccountResponse> MigratePlayerAccount(
        const DefaultMigratePlayerAccountRequest& request) override {
        return migrations.Open(request);
    }
    Promise<FacebookAccountExistResponse> FacebookAccountExist(const FacebookAccountExistRequest& request) override {
        return queries.Open(request);
    }

    Calls<InitPlayerRequest, InitPlayerProfileResponse> inits;
    Calls<SavePlayerProfileRequest, SavePlayerProfileResponse> saves;
    Calls<OverwritePlayerProfileRequest, OverwritePlayerProfileResponse> overwrites;
    Calls<DefaultMigratePlayerAccountRequest, DefaultMigratePlayerAccountResponse> migrations;
    Calls<FacebookAccountExistRequest, FacebookAccountExistResponse> queries;
    Promise<> reset;
};

/// The profile's services as the game binds them, over a scripted backend, with "case4" as the only case.
class ProfileTest : public EngineTest {
protected:
    ProfileTest() { Bind(); }
    ~ProfileTest() override;

    /// Ends the run and starts another, offline, on the same data.
    void Restart();
    void GoOnline();
    /// What pressing Play does for the profile.
    Promise<> Play();
    /// Runs the whole save sequence now.
    void Save(SaveInfo saveInfo = {}) { Get<SavePlayerProfileFireAndForgetSignal>().Dispatch(saveInfo); }

    template <class T>
    T& Get(std::string_view name = {}) {
        return *injector->Get<T>(name);
    }
    PlayerModel& Player() { return Get<PlayerModel>(); }
    InventoryModel& Inventory() { return *Player().GetInventoryModel(); }
    PlayerKeys Keys() { return PlayerKeys(Player().PlayerId()); }

    /// Stores the raw text as a case's progression, as the game does.
    void SetProgress(int caseNumber, const std::string& text);
    std::optional<std::string> Progress(int caseNumber);

    /// Every file of the save folder, by name.
    static std::map<std::string, std::string> SavedFiles();
    static void WriteGzipped(const std::string& key, std::string_view text);
    static Json ReadGzipped(const std::string& key);

    /// The promise resolves when the last command has ended well.
    template <class... Commands>
    Promise<> Run() {
        commands->Bind<RunSignal>().InSequence().template To<Commands..., ResolveCommand>();
        Promise<> done;
        Get<RunSignal>().Dispatch(done);
        return done;
    }

    std::shared_ptr<Injector> injector;
    std::shared_ptr<CommandBinder> commands;
    std::shared_ptr<ScriptedBackend> backend;

private:
    struct RunSignal : Signal<Promise<>> {};

    class ResolveCommand : public Command {
        void Execute() override { _done->Resolve(); }

        Inject<Promise<>> _done{this};
    };

    void Bind();
    void BindStorage();
    void BindBackend();
    void BindSaving();
};

}  // namespace tarnwick
