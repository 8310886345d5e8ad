/*
 * Checks how requested saves, the threaded save of the open case and the switch that turns saving
 * off work together. Requests go in through RequestSaveSignal and are flushed on a later step as
 * SavePlayerProfileOnBufferReadySignal, which the fixture records in flushes. Saves of the case
 * alone go through Saver and hand back a promise that Step lets finish. The tests compare stored
 * progress with the serialised open case, so the moment at which a test changes that case decides
 * what it proves.
 */
#include "case/model/case_model.h"
#include "case/model/case_save_data.h"
#include "frame/lifecycle/application_model.h"
#include "frame/lifecycle/application_signals.h"
#include "profile/profile_fixture.h"
#include "profile/saving/case_progression_save_service.h"
#include "profile/saving/save_buffer_commands.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A case whose documents can be made to fail.
class FragileCaseModel : public CaseModel {
public:
    using CaseModel::CaseModel;

    CaseProgressionDetailsSaveData CopyDetailsToSaveData() const override {
        return isBroken ? throw std::runtime_error("broken") : CaseModel::CopyDetailsToSaveData();
    }

    bool isBroken = false;
};

/// A player in an open case.
class Saving : public ProfileTest {
protected:
    Saving() {
        Play();
        // Past the tutorial, which holds saves back.
        Player().Properties().LastCompletedTutorialStep = TutorialSteps::Completed;
        Get<SavePlayerProfileOnBufferReadySignal>().Add(
            [this](SaveInfo info) { flushes.push_back(info.SaveRemotely); });
        openCase = std::make_shared<FragileCaseModel>(Get<ICasesDatabase>().GetCase("case4"));
        openCase->Init();
        // The binding holds the same object as openCase, so a change that a test makes to the case
        // is what the next save copies.
        injector->Bind<ICaseModel>().ToValue(openCase).CrossContext();
    }

    void RequestSave(SaveInfo saveInfo = {}) { Get<RequestSaveSignal>().Dispatch(saveInfo); }
    ICaseProgressionSaveService& Saver() { return Get<ICaseProgressionSaveService>(); }
    std::string CurrentProgress() const { return openCase->CopyToSaveData().Serialize(); }

    std::shared_ptr<FragileCaseModel> openCase;
    /// For each buffered save, whether it was for the backend too.
    std::vector<bool> flushes;
};

TEST_F(Saving, TheRequestsOfAFrameBecomeOneSaveThatCarriesTheOpenCase) {
    RequestSave();
    RequestSave({.SaveRemotely = true});
    EXPECT_THAT(flushes, IsEmpty());
    Step();
    // One entry stands for both requests, and it is false although the second request asked for a
    // remote save.
    EXPECT_THAT(flushes, ElementsAre(false));
    EXPECT_EQ(ReadGzipped(Keys().Inventory)["inventoryEntries"].Size(), 2);
    Step(3);
    EXPECT_EQ(flushes.size(), 1);
}

TEST_F(Saving, NothingIsRequestedDuringTheTutorial) {
    Get<ApplicationModel>().EnabledOnboarding = true;
    Player().Properties().LastCompletedTutorialStep = TutorialSteps::None;
    RequestSave();
    Step();
    Player().Properties().LastCompletedTutorialStep = TutorialSteps::Completed;
    // Only this request may be saved: had the one during the tutorial been flushed in its own
    // step, the count would be 2.
    RequestSave();
    Step();
    EXPECT_EQ(flushes.size(), 1);
}

TEST_F(Saving, WhileSavingIsOffTheRequestAndTheWayOutOfTheCaseAreHeld) {
    Run<DisableSaveBufferCommand>();
    RequestSave();
    const Promise<> leaving = Run<WaitForSaveCompleteIfNeededCommand>();
    Step(3);
    EXPECT_THAT(flushes, IsEmpty());
    EXPECT_TRUE(leaving.IsPending());
    EXPECT_TRUE(Get<PlayerProgressionService>().IsLocked());

    // Turning saving on again is enough: the held request is flushed on the next step, which also
    // resolves the promise and unlocks the progression.
    Get<ISaveBuffer>().EnableSave();
    Step();
    EXPECT_EQ(flushes.size(), 1);
    EXPECT_TRUE(leaving.IsResolved());
    EXPECT_FALSE(Get<PlayerProgressionService>().IsLocked());
}

TEST_F(Saving, TheThreadedSaveStoresItsSnapshotAndHoldsOtherSavesBack) {
    const std::string atTheStart = CurrentProgress();
    const Promise<> saved = Saver().Save();
    openCase->SetIsStarted(true);
    // Without a difference here, the comparisons with the stored progress below would pass
    // whichever state was stored.
    ASSERT_NE(CurrentProgress(), atTheStart);
    RequestSave();
    // A second save during the first is refused, which shows as a promise that is resolved at once
    // rather than as a failure.
    EXPECT_TRUE(Saver().Save().IsResolved());
    EXPECT_FALSE(Get<ISaveBuffer>().SaveEnabled());

    // The snapshot has to be checked as the promise resolves, since the held request is flushed
    // within the same two steps and stores the newer progress over it.
    saved.Then([&] { EXPECT_EQ(Progress(4), atTheStart); });
    Step(2);
    EXPECT_TRUE(saved.IsResolved());
    EXPECT_EQ(flushes.size(), 1);
    EXPECT_EQ(Progress(4), CurrentProgress());
}

TEST_F(Saving, TheSaveCommandEndsWhenTheCaseIsStoredOrAtOnceWhenTheSaveIsRefused) {
    openCase->SetIsStarted(true);
    const Promise<> saved = Run<SaveCaseProgressionCommand>();
    EXPECT_TRUE(saved.IsPending());
    EXPECT_TRUE(Run<SaveCaseProgressionCommand>().IsResolved());
    Step(2);
    EXPECT_TRUE(saved.IsResolved());
    EXPECT_EQ(Progress(4), CurrentProgress());
}

TEST_F(Saving, AThreadedSaveNeverOverwritesANewerOne) {
    const Promise<> saved = Saver().Save();
    openCase->SetIsStarted(true);
    // Stores the started case while the older snapshot is still on its way. The older save must
    // then resolve without putting its data back.
    Save();
    Step(2);
    EXPECT_TRUE(saved.IsResolved());
    EXPECT_EQ(Progress(4), CurrentProgress());
}

TEST_F(Saving, ACaseThatIsNotFilledOrCannotBeSerialisedKeepsItsStoredProgress) {
    SetProgress(4, "stored");
    openCase->isBroken = true;
    EXPECT_TRUE(Saver().Save().IsResolved());
    ExpectProblem("broken");
    // A saver left busy by the exception would refuse the next call too, and that refusal looks
    // just like the resolved promise expected below.
    EXPECT_FALSE(Saver().IsBusy().GetValue());

    openCase->DeInit();
    EXPECT_TRUE(Saver().Save().IsResolved());
    Save();
    EXPECT_EQ(Progress(4), "stored");
}

TEST_F(Saving, QuittingDoesNotWaitForTheWorkers) {
    Saver().Save();
    RequestSave();
    Get<ApplicationQuitSignal>().Dispatch();
    // No step has run since the request, so this flush can only come from the quit signal itself.
    EXPECT_EQ(flushes.size(), 1);
}

}  // namespace
}  // namespace tarnwick
