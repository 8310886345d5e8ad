#pragma once

#include "case/case_signals.h"
#include "case/fixture_case.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/tasks/task_model.h"
#include "support/game_test.h"
#include "ui_kit/flow/cutscene_service_interface.h"

namespace tarnwick {

/// The real game with a player who is past the tutorial. It opens cases without their screens: dialogs and rewards
/// are noted instead of shown, and the test acts on the models as those screens would.
class OpenCaseTest : public GameTest, public Tracked {
protected:
    OpenCaseTest();

    /// Puts the fixture's definitions, with this graph, in place of the first case's.
    void UseFixture(const std::string& states = kFixtureStates);
    /// The promise never settles for a case that fails to open.
    Promise<> StartOpening();
    void Open();
    void Leave();

    /// Ends the dialog that is playing, or else works at the first task. False when only the next case is left.
    bool Act();
    void PlayUntil(const std::function<bool()>& condition);
    void EndDialog();
    void HideOverlay();

    ICaseModel& Case() const { return *Shared<GameModel>().GetCase(caseId); }
    template <class TModel = ICaseComponentModel>
    std::shared_ptr<TModel> Get(const std::string& id) const {
        return Case().GetCaseComponentModelById(id)->As<TModel>();
    }
    /// The ids of the tasks on the tracker, in alphabetical order.
    static std::set<std::string> Tasks();

    std::string caseId = "regatta_cup";
    /// The script ids of the dialogs that were launched and that were seen to their end.
    std::vector<std::string> launched;
    std::vector<std::string> seen;
    std::vector<std::shared_ptr<RewardData>> rewards;

private:
    void Perform(const TaskModel& task);
    void Search(ICrimeSceneModel& scene);
    void Analyse(ILaboratoryClueModel& clue);
    void Spend(const ICosting& definition);
};

}  // namespace tarnwick
