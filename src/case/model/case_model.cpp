/*
 * Holds the components of a case twice: once in the order of adding, and once in sorted lists by
 * kind. Changes in a component's state come in through observers, which update the current chapter
 * or the clue order where needed, then dispatch the signal for that kind and last the general one.
 * Changes in nested children arrive through their parents' signals. Init starts the observing of
 * components already held, DeInit empties the model for another opening, and Dispose also drops
 * the listeners.
 */
#include "case/model/case_model.h"

#include "case/model/model_records.h"
#include "frame/helpers/list_search.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;

template <class TModel>
void Sort(ModelList<TModel>& models) {
    // Being stable, the sort leaves models that compare equal in the order they had.
    std::ranges::stable_sort(models, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

template <class TModel>
void AppendIfOfKind(ModelList<TModel>& models, ICaseComponentModel& model) {
    if (auto typed = model.As<TModel>()) {
        models.push_back(std::move(typed));
        Sort(models);
    }
}

template <class TClue>
void AppendResultCutscenes(ModelList<ICutsceneModel>& cutscenes, const ModelList<TClue>& clues) {
    for (const auto& clue : clues) {
        std::ranges::copy(clue->ResultCutsceneModels(), std::back_inserter(cutscenes));
    }
}

}  // namespace

void CaseModel::SetIsStarted(bool isStarted) {
    // Setting the present value again announces nothing.
    if (std::exchange(_isStarted, isStarted) != isStarted) {
        AnnounceChange();
    }
}

void CaseModel::Init() {
    ObserveOwnState();
    _isInit = true;
    // Models that come in through Add are observed there; this covers those already in the list.
    for (const auto& restored : _components) {
        Observe(*restored);
    }
    // Comes after the observers are in place, and may already dispatch ChapterChangedSignal.
    UpdateCurrentChapter();
}

void CaseModel::DeInit() {
    CaseVersion = 0;
    SpeedRunModeActivated = false;
    HighestMedalObtained = MedalType::None;
    StarsAccumulated = 0;
    StarsAttained.SetValue(0);
    for (auto* flag :
         {&IsCulpritArrested, &IsNextCaseUnlocked, &FulfilledCaseTrackerConsumables, &IsCaseStartedForTheFirstTime}) {
        flag->SetValue(false);
    }
    CurrentlySelectedCrimeScene = nullptr;
    ForensicsClueBeingAnalyzed = nullptr;
    // Assigns to the CaseCounters base alone, which zeroes the counters and empties the map by
    // timer.
    CaseCounters::operator=({});
    PendingUnlockPopupVOIds.clear();
    PendingMedalPopups.clear();
    PendingRewardPopups.clear();
    ActiveTasksStates.clear();
    SetIsStarted(false);
    // This and the line before may announce a change, and listeners can still reach the components
    // then.
    State.SetValue(VO().InitialState);

    // The member is emptied before the disposal begins, so GetCaseComponentModels no longer
    // returns models that are being disposed.
    DisposeAll(std::exchange(_components, {}));
    _lists = {};
    _currentChapter = nullptr;
    LocalizationFileKey.clear();
    _isInit = false;
}

void CaseModel::Dispose() {
    // Listeners go first, so that the changes DeInit makes are not announced to them. The base
    // comes last because DeInit still reads InitialState from the definition.
    for (EventBase* signal : std::initializer_list<EventBase*>{
             &CaseChangedSignal, &NestedCaseComponentStateChangedSignal, &ChapterChangedSignal,
             &ChapterStateChangedSignal, &CrimeSceneStateChangedSignal, &CutsceneStateChangedSignal,
             &ForensicsClueStateChangedSignal, &LaboratoryClueStateChangedSignal, &SuspectStateChangedSignal,
             &TraitStateChangedSignal}) {
        signal->Clear();
    }
    DeInit();
    ICaseModel::Dispose();
}

void CaseModel::Add(const std::shared_ptr<ICaseComponentModel>& model) {
    if (Insert(model)) {
        Observe(*model);
    }
}

void CaseModel::SortAllLists() {
    // Sorts the lists by kind; _components keeps its order of adding.
    std::apply([](auto&... lists) { (Sort(lists), ...); }, _lists);
}

ModelList<ICutsceneModel> CaseModel::GetCutsceneModels(bool includeNestedExclusives) const {
    // A copy, so the result cutscenes added below do not enter the case's own list. They follow
    // the sorted ones, laboratory clues' before forensics clues'.
    auto cutscenes = List<ICutsceneModel>();
    if (includeNestedExclusives) {
        AppendResultCutscenes(cutscenes, List<ILaboratoryClueModel>());
        AppendResultCutscenes(cutscenes, List<IForensicsClueModel>());
    }
    return cutscenes;
}

std::shared_ptr<ICaseComponentModel> CaseModel::GetCaseComponentModelForVO(
    const ScriptableCaseComponentVO& definition) const {
    if (auto model = ICaseModel::GetCaseComponentModelForVO(definition)) {
        return model;
    }
    // Result cutscenes belong to their clues and are not in _components, so the base look-up
    // misses them.
    return SafeFind(GetCutsceneModels(true), [&](const auto& cutscene) { return &cutscene->VO() == &definition; });
}

bool CaseModel::IsTraitUnlocked(const TraitVO& trait) const {
    const auto model = GetCaseComponentModelById(trait.Id);
    // A trait that has no model yet counts as locked.
    return model && model->StateValue() != Unknown;
}

bool CaseModel::IsClueInACrimeScene(const IClueModel& clue) const {
    return std::ranges::any_of(List<ICrimeSceneModel>(),
                               [&](const auto& scene) { return scene->VO().ContainsVO(clue.VO()); });
}

std::shared_ptr<ISuspectModel> CaseModel::GetCulprit() const {
    // The case's traits are passed whatever their state, locked ones included.
    return SafeFind(List<ISuspectModel>(),
                    [&](const auto& suspect) { return suspect->HasAllTraits(List<ITraitModel>()); });
}

bool CaseModel::Insert(const std::shared_ptr<ICaseComponentModel>& model) {
    // Calls the base look-up on purpose: the override also finds result cutscenes, and would
    // reject a cutscene merely because a clue holds it too.
    if (!model || ICaseModel::GetCaseComponentModelForVO(*model->CaseComponentVO())) {
        return false;
    }
    _components.push_back(model);
    std::apply([&](auto&... lists) { (AppendIfOfKind(lists, *model), ...); }, _lists);
    return true;
}

template <class TModel>
void CaseModel::ObserveIfA(ICaseComponentModel& model, StateChangedSignal<TModel>& signal) {
    if (!model.As<TModel>()) {
        return;
    }
    // The signal can be captured by reference because it is a member of this same object.
    model.State.Register(this, [this, &signal](const StateChange& change) {
        const bool wasUnknown = change.previousValue == Unknown;
        // Runs before the dispatch, so listeners find the new chapter in place. For a chapter
        // going from Unknown to Active, ChapterChangedSignal may go out first, then
        // ChapterStateChangedSignal with true, then CaseChangedSignal.
        if (std::same_as<TModel, IChapterModel> && change.newValue == Active) {
            UpdateCurrentChapter();
        }
        // A clue's list is sorted again when the clue leaves Unknown, before listeners read it.
        if (std::derived_from<TModel, IClueModel> && wasUnknown) {
            Sort(std::get<ModelList<TModel>>(_lists));
        }
        signal.Dispatch(ChangedModel<TModel>(change), wasUnknown);
        AnnounceChange();
    });
}

void CaseModel::Observe(ICaseComponentModel& model) {
    ObserveIfA(model, ChapterStateChangedSignal);
    ObserveIfA(model, CrimeSceneStateChangedSignal);
    ObserveIfA(model, CutsceneStateChangedSignal);
    ObserveIfA(model, ForensicsClueStateChangedSignal);
    ObserveIfA(model, LaboratoryClueStateChangedSignal);
    ObserveIfA(model, SuspectStateChangedSignal);
    ObserveIfA(model, TraitStateChangedSignal);
    ObserveNested(model);
}

void CaseModel::ObserveNested(ICaseComponentModel& model) {
    // Children are not in _components, so the case hears of them through the parent's signals and
    // passes on both models.
    const auto announce = [this](const std::shared_ptr<ICaseComponentModel>& parent,
                                 const std::shared_ptr<ICaseComponentModel>& child, const StateChange& change) {
        NestedCaseComponentStateChangedSignal.Dispatch(parent, child, change.previousValue == Unknown);
        AnnounceChange();
    };
    if (const auto scene = model.As<ICrimeSceneModel>()) {
        scene->ClueStateChangedSignal.Add(this, announce);
    } else if (const auto clue = model.As<IClueModel>()) {
        clue->ResultCutsceneStateChangedSignal.Add(this, announce);
    } else if (const auto suspect = model.As<ISuspectModel>()) {
        suspect->TraitStateChangedSignal.Add(this, announce);
        suspect->InterrogationStateChangedSignal.Add(this, announce);
    }
}

void CaseModel::OnStateValueChanged(const StateChange& change) {
    // The base goes first, so the unlock time is stamped before listeners are told.
    ICaseModel::OnStateValueChanged(change);
    AnnounceChange();
}

void CaseModel::AnnounceChange() {
    // As uses shared_from_this, so the case must be held by a shared_ptr when it announces.
    CaseChangedSignal.Dispatch(As<ICaseModel>());
}

void CaseModel::UpdateCurrentChapter() {
    const auto lastChapterIn = [this](CaseComponentState state) {
        return SafeFindLast(List<IChapterModel>(), [&](const auto& chapter) { return chapter->StateValue() == state; });
    };
    const auto active = lastChapterIn(Active);
    // An active chapter wins over completed ones: Completed, Active, Unknown gives the second.
    // With none active the last completed one stays current, so Completed, Completed, Unknown also
    // gives the second. With neither, nothing changes.
    const auto chapter = active ? active : lastChapterIn(Completed);
    if (!chapter || chapter == _currentChapter) {
        return;
    }
    // The old chapter is unlinked and its definition disposed before the new one is linked; the
    // first time there is none.
    if (const auto previous = std::exchange(_currentChapter, chapter)) {
        previous->UnlinkChapterCutscenes();
        previous->VO().Dispose();
    }
    // Linked before the dispatch, so listeners receive a chapter that already has its cutscenes,
    // the clues' result cutscenes among them.
    chapter->LinkChapterCutscenes(GetCutsceneModels(true));
    ChapterChangedSignal.Dispatch(chapter);
}

}  // namespace tarnwick
