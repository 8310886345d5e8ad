/*
 * Checks a case model against the small fixture case: which chapter and culprit it picks, how
 * clues and interrogations change state, and what its save data looks like when written and read
 * back. The fixture builds the model from JSON definitions through a factory. Tests then push
 * states into components and read the outcome from the model, its signals or its serialised text.
 * The last test covers the task order of GameModel without the fixture.
 */
#include "case/model/case_model.h"

#include "case/definitions/case_definitions.h"
#include "case/fixture_case.h"
#include "case/model/case_component_model_factory.h"
#include "case/model/case_save_data.h"
#include "case/model/game_model.h"
#include "case/model/story_models.h"
#include "case/tasks/task_model.h"
#include "engine/reflect/fields.h"
#include "frame/time/time_utils.h"
#include "profile/saved/timer_model.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

template <class TModel>
std::vector<std::string> Ids(const ModelList<TModel>& models) {
    std::vector<std::string> ids;
    for (const auto& model : models) {
        ids.push_back(model->CaseComponentVOIdentifier());
    }
    return ids;
}

// The constructor initialises the model while it is empty and adds components afterwards, whereas
// Restore fills it before Init, so the tests cover both orders.
class CaseModelTest : public EngineTest {
protected:
    CaseModelTest() {
        RegisterCaseModelFactoryFunctions(factory);
        auto all = FromJsonText<CaseDefinitions>(kFixtureDefinitions, kAuthoredDialect);
        // Components reached only through others, such as excuse, result and limp, are not listed.
        // The culprit test depends on limp being absent from the case at first.
        for (const char* id : {"two", "one", "intro", "alibi", "hall", "hair", "map", "note", "bob", "ann", "hat"}) {
            all.FindAsset(id, [&](const std::shared_ptr<Record>& record) {
                definitions.push_back(std::dynamic_pointer_cast<ScriptableCaseComponentVO>(record));
                return true;
            });
        }
        caseVO->Id = "fixture";
        model->Init();
        for (const auto& definition : definitions) {
            model->Add(factory.Create(definition));
        }
    }

    template <class TModel = ICaseComponentModel>
    std::shared_ptr<TModel> Get(const std::string& id) const {
        return model->GetCaseComponentModelById(id)->As<TModel>();
    }

    // Replaces the state of the same model: dispose, read, start again. The text is parsed after
    // Dispose, so a parse error leaves the model disposed. Components should be fetched again with
    // Get afterwards.
    void Restore(std::string_view details) {
        model->Dispose();
        model->ReadFromSaveData(factory, definitions, CaseProgressionDetailsSaveData::Parse(details));
        model->Init();
    }

    CaseComponentModelFactory factory;
    CaseComponentVOs definitions;
    std::shared_ptr<CaseVO> caseVO = std::make_shared<CaseVO>();
    std::shared_ptr<ICaseModel> model = std::make_shared<CaseModel>(caseVO);
};

TEST_F(CaseModelTest, FollowsTheCurrentChapterAndItsProgress) {
    std::vector<std::string> heard;
    model->ChapterChangedSignal.Add([&] { heard.emplace_back("chapter"); });
    model->ChapterStateChangedSignal.Add(
        [&](const auto&, bool wasUnknown) { heard.emplace_back(wasUnknown ? "new" : "known"); });
    model->CaseChangedSignal.Add([&] { heard.emplace_back("case"); });
    Get("one")->State.SetValue(Active);
    EXPECT_THAT(heard, ElementsAre("chapter", "known", "case"));

    Get("intro")->State.SetValue(Completed);
    model->CurrentChapter()->RefreshChapterProgression();
    // Chapter one lists intro, result and alibi. Intro weighs 2 and is the only one completed, so
    // 0.5 means the other two weigh 2 together: 2 / (2 + 2).
    EXPECT_EQ(model->CurrentChapter()->ChapterProgression.GetValue(), 0.5f);

    Get("two")->State.SetValue(Active);
    EXPECT_EQ(model->CurrentChapter(), Get("two"));
    EXPECT_TRUE(Get<IChapterModel>("one")->ChapterCutscenes().empty());

    // 4 is the saved value of Completed, while two has no Val and so is not active.
    Restore(R"({"CChM":[{"Prog":{"Id":"one","Val":4}},{"Prog":{"Id":"two"}}]})");
    EXPECT_EQ(model->CurrentChapter(), Get("one")) << "with none active, the last completed one";
}

TEST_F(CaseModelTest, AChapterWithoutADefinitionStartsUnknownAndLinksNoCutscene) {
    const auto chapter = std::make_shared<ChapterModel>(nullptr);
    EXPECT_EQ(chapter->StateValue(), Unknown);
    chapter->LinkChapterCutscenes({Get<ICutsceneModel>("intro")});
    EXPECT_TRUE(chapter->ChapterCutscenes().empty());
    EXPECT_EQ(chapter->ChapterProgression.GetValue(), 0);
    chapter->Dispose();
}

TEST_F(CaseModelTest, ListsTheNewestClueFirst) {
    EXPECT_THAT(Ids(model->GetForensicsClueModels()), ElementsAre("note", "map"));
    // Until now the clues follow ShowOrderIndex, note with 1 before map with 2. The state change
    // outranks the index and brings map forward.
    Get("map")->State.SetValue(Available);
    EXPECT_THAT(Ids(model->GetForensicsClueModels()), ElementsAre("map", "note"));
}

TEST_F(CaseModelTest, TheCulpritHasEveryTraitOfTheCase) {
    EXPECT_EQ(model->GetCulprit(), Get("ann"));
    const auto bob = Get<ISuspectModel>("bob");
    // The last of bob's traits is limp. With hat alone in the case, ann was expected although bob
    // has it too; with hat and limp, only bob has both.
    model->Add(factory.Create(bob->VO().Traits.back()));
    EXPECT_EQ(model->GetCulprit(), bob);

    bob->TraitModels()[0]->State.SetValue(Available);
    bob->TraitModels()[1]->State.SetValue(Completed);
    EXPECT_THAT(Ids(bob->GetMatchingTraits(Available, false)), ElementsAre("hat"));
    EXPECT_THAT(Ids(bob->GetMatchingTraits(Completed, true)), ElementsAre("limp"));
}

TEST_F(CaseModelTest, ASuspectOffersOneInterrogationAtATime) {
    const auto talks = Get<ISuspectModel>("ann")->InterrogationCutsceneModels();
    talks[0]->State.SetValue(Available);
    talks[1]->State.SetValue(Available);
    EXPECT_EQ(talks[0]->StateValue(), Completed);
    talks[1]->State.SetValue(Ready);

    // The argument is serialised before Restore disposes the model, so the states are still there.
    // Alibi was completed by the second talk becoming Available, which leaves excuse as the one to
    // resume.
    Restore(model->CopyDetailsToSaveData().Serialize());
    EXPECT_EQ(Get<ISuspectModel>("ann")->CurrentInterrogationCutscene()->VO().Id, "excuse");
}

TEST_F(CaseModelTest, ALaboratoryClueFollowsItsTimerUntilItIsDisposed) {
    const auto clue = Get<ILaboratoryClueModel>("hair");
    // The clue's time gate is 10 minutes, or 600 seconds. With 150 seconds left by the clock, 450
    // / 600 gives the 0.75 expected below. The time handed to Update decides the state only:
    // counted from end - 1, progress would be 599 / 600.
    const int end = TimeUtils::GetEpochTimeWithDelta(150);
    const auto timer = std::make_shared<TimerModel>("hair", end, false);
    clue->SetTimer(timer);
    timer->OnStarted.Dispatch();
    timer->Update(end - 1);
    EXPECT_EQ(clue->StateValue(), Active);
    EXPECT_EQ(clue->TimerProgress(), 0.75f);
    timer->Update(end);
    EXPECT_EQ(clue->StateValue(), Ready);
    timer->OnCollected.Dispatch();
    EXPECT_EQ(clue->ClueCompletedCutscene()->StateValue(), Available);
    EXPECT_FALSE(clue->Timer());

    // Collecting dropped the timer, so it is attached again to give Dispose a subscription to end.
    // The pointer held here outlives Dispose, and a late completion must leave the clue Unknown,
    // not Ready.
    clue->SetTimer(timer);
    model->Dispose();
    timer->SetComplete();
    EXPECT_EQ(clue->StateValue(), Unknown);
}

TEST_F(CaseModelTest, WritesTheSummaryWithoutItsDefaults) {
    EXPECT_EQ(model->CopyToSaveData().Serialize(), R"({"Prog":{"Id":"fixture"}})");

    const std::string full = R"({"Prog":{"Id":"fixture","Val":1,"Unlck":1000},"Ver":2,"HMO":1,"SAtt":7,"Strtd":true})";
    model->ReadFromSaveData(CaseProgressionSaveData::Parse(full));
    EXPECT_EQ(model->CopyToSaveData().Serialize(), full);
    EXPECT_TRUE(model->IsConflicted());
}

TEST_F(CaseModelTest, TheDetailsKeepEveryKeyAndWriteEmptyCollections) {
    Restore("{}");
    EXPECT_EQ(model->CopyDetailsToSaveData().Serialize(),
              R"({"CCrSM":[],"CCuSM":[],"CFCM":[],"CLCM":[],"CSM":[],"CTM":[],"CChM":[],)"
              R"("PUPId":[],"PMedP":[],"PRwdP":[],"ATsk":{},"HCUST":{}})");

    const std::string full =
        R"({"SpdRn":true,"SAcc":1,"1Strt":true,"CulAr":true,"NCU":true,"FCTC":true,)"
        R"("CCrSM":[{"Prog":{"Id":"hall","Val":1},"Scr":2,"HiScr":3,"SAtt":4,"ParNF":1.0,"PTNS":5,"PCBS":{"0":6},)"
        R"("CFCM":[{"CM":{"Prog":{"Id":"note","Val":3,"Unlck":7},"ResCM":[]}}],)"
        R"("CLCM":[{"CM":{"Prog":{"Id":"hair","Val":4,"Unlck":8},"ResCM":[{"Prog":{"Id":"result","Val":4}}]}}]}],)"
        R"("CCuSM":[{"Prog":{"Id":"intro","Val":2}}],"CFCM":[],"CLCM":[],)"
        R"("CSM":[{"Prog":{"Id":"bob"},"CICM":[],"CTM":[{"Prog":{"Id":"hat"}},{"Prog":{"Id":"limp","Val":4}}]}],)"
        R"("CTM":[{"Prog":{"Id":"hat"}}],"CChM":[{"Prog":{"Id":"one","Val":2}}],"PUPId":["bob"],"PMedP":[2],)"
        R"("PRwdP":[{"Id":null,"currencyRewards":[{"currencyType":0,"amount":0}]}],"ATsk":{"hall":1},)"
        R"("TStmp":1,"AccST":2,"NbPla":3,"NRJCo":4,"NRJUs":5,"NRJEa":6,"ConSU":7,"ConMU":8,"ConLU":9,"NRJU":10,)"
        R"("NRJR":11,"SCU":12,"HCU":13,"HCE":14,"BHU":15,"TmSkp":16,"NEEC":17,"NbAcc":18,"HCUST":{"hair":19},"CUlkT":2})";
    // The comparison is on text, so key order and number form count too, such as 1.0 for ParNF.
    // The clues of hall stay nested in its record, which leaves the top-level CFCM and CLCM empty.
    Restore(full);
    EXPECT_EQ(model->CopyDetailsToSaveData().Serialize(), full);
}

TEST_F(CaseModelTest, AnOwedLineOfNoCurrencyIsLeftOutAndTheRestOfItsRewardIsPaid) {
    const auto owed = [this] {
        std::vector<std::string> rewards;
        for (const auto& reward : model->PendingRewardPopups) {
            std::string lines;
            for (const auto& [currency, amount] : reward->GetCurrencies()) {
                lines += fmt::format("{} x{} ", EnumName(currency), amount);
            }
            rewards.push_back(lines);
        }
        return rewards;
    };
    // The refused codes are a number outside the enum, a fraction, an unknown name and a number
    // far too large for an integer. An empty paid list means the whole reward disappears, not that
    // it stays without lines.
    const struct {
        const char* lines;
        std::vector<std::string> paid;
    } cases[] = {
        {R"({"currencyType": 999, "amount": 5}, {"currencyType": 0, "amount": 7})", {"Soft x7 "}},
        {R"({"currencyType": 1, "amount": 2}, {"currencyType": 2.5, "amount": 5})", {"Hard x2 "}},
        {R"({"currencyType": "Coins", "amount": 5}, {"currencyType": 1e300, "amount": 1})", {}},
        {R"({"currencyType": 999, "amount": 5})", {}},
    };
    for (const auto& [lines, paid] : cases) {
        SCOPED_TRACE(lines);
        // Doubled braces are literal for fmt, while those inside lines arrive as an argument and
        // are not parsed. The second reward is intact, so the first case must give "Soft x7 " and
        // then "Xp x3 ".
        Restore(fmt::format(R"({{"PRwdP": [{{"Id": "", "currencyRewards": [{}]}}, {{"Id": "kept",)"
                            R"( "currencyRewards": [{{"currencyType": 4, "amount": 3}}]}}]}})",
                            lines));
        auto expected = paid;
        expected.push_back("Xp x3 ");
        EXPECT_EQ(owed(), expected);
        EXPECT_THAT(log.TakeProblems(), Contains(HasSubstr("\"currencyType\" is none that it can hold")));
    }
}

TEST_F(CaseModelTest, DropsUnknownRecordsAndKeepsComponentsWithoutOne) {
    // The suspect ann is dropped from the crime scenes just like the unknown id gone. The record
    // of hall names only a lost clue, yet hair and note are there because its definition lists
    // them.
    Restore(R"({"CCrSM":[{"Prog":{"Id":"gone"}},{"Prog":{"Id":"ann"}},)"
            R"({"Prog":{"Id":"hall"},"CFCM":[{"CM":{"Prog":{"Id":"lost","Val":1}}}]}]})");
    EXPECT_THAT(Ids(model->GetCaseComponentModels()), ElementsAre("hall"));
    EXPECT_THAT(Ids(Get<ICrimeSceneModel>("hall")->ClueModels()), ElementsAre("hair", "note"));
}

TEST_F(CaseModelTest, ReadsLegacyDocumentsButNoForeignTypes) {
    const auto summary = CaseProgressionSaveData::Parse(
        R"({"$type":"Old.CaseModel, Old","CaseComponentVOIdentifier":"a","StateValue":4,"StarsAttainedValue":7})");
    EXPECT_EQ(summary.Serialize(), R"({"Prog":{"Id":"a","Val":4},"SAtt":7})");

    // The $type entry inside the map must not be taken for a task, and $values stands for the list
    // itself.
    Restore(R"({"$type":"CaseModel","NbPlays":3,"ActiveTasksStates":{"$type":"Map","hall":2},)"
            R"("CastedForensicsClueModels":{"$type":"List","$values":)"
            R"([{"$type":"ForensicsClueModel","CaseComponentVOIdentifier":"note","StateValue":1}]}})");
    EXPECT_EQ(model->NbPlays, 3);
    EXPECT_EQ(model->ActiveTasksStates.at("hall"), TaskState::Completed);
    EXPECT_EQ(Get("note")->StateValue(), Available);

    // This comes last because the throw leaves the model disposed.
    EXPECT_THROW(Restore(R"({"$type":"CaseModel","PendingRewardPopups":[{"$type":"CaseListProvider"}]})"), JsonError);
}

TEST(GameModelTest, TheTaskOfTheNextCaseMovesToTheFrontWhenAnotherArrives) {
    GameModel game;
    const auto add = [&](const char* id, TaskType type) {
        game.AddActiveTask(std::make_shared<TaskModel>(TaskModel{.Id = id, .TaskType = type}));
        std::string order;
        for (const auto& task : game.ActiveTasks()) {
            order += task->Id;
        }
        return order;
    };
    add("a", TaskType::ExamineClue);
    // N joins at the end like any other task; only the next arrival moves it, so aN and b become
    // Nab.
    EXPECT_EQ(add("N", TaskType::UnlockNewCase), "aN");
    EXPECT_EQ(add("b", TaskType::TalkToSuspect), "Nab");
}

}  // namespace
}  // namespace tarnwick
