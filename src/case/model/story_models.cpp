/*
 * Carries out the chapter and suspect models. A chapter collects those of the case's cutscenes
 * that its definition names and turns their states into a progress figure, which moves only when
 * it is refreshed. A suspect builds its own traits and interrogations through the factory, listens
 * to their states and passes each change on through its signals. Restoring a suspect suspends part
 * of that listening, so the interrogation on offer is worked out afterwards from the restored
 * states.
 */
#include "case/model/story_models.h"

#include "case/model/case_component_model_factory.h"
#include "case/model/model_records.h"
#include "frame/helpers/list_search.h"

namespace tarnwick {

using enum CaseComponentState;
using CaseComponentModelsStateUtils::RegisterStates;
using CaseComponentModelsStateUtils::UnregisterStates;

// Unlike a suspect, a chapter may be built without a definition; it then starts as `Unknown`.
ChapterModel::ChapterModel(const std::shared_ptr<ChapterVO>& definition)
    : LeafModel(definition, definition && definition->IsFirstChapter ? Available : Unknown) {}

// Linking adds to what is already linked and skips cutscenes that are there, so calling it twice
// counts no weight twice.
void ChapterModel::LinkChapterCutscenes(const ModelList<ICutsceneModel>& allModels) {
    for (const auto& cutscene : allModels) {
        // A chapter without a definition names no cutscenes.
        if (CaseComponentVO() && VO().ContainsVO(cutscene->VO()) && std::ranges::count(_cutscenes, cutscene) == 0) {
            _cutscenes.push_back(cutscene);
        }
    }
    RefreshChapterProgression();
}

// With weights 1 and 3 and only the second completed, this gives 3 / 4 = 0.75. A chapter with no
// cutscenes has a total of 0, and the test below keeps that from becoming a division by zero.
void ChapterModel::RefreshChapterProgression() {
    float total = 0;
    float done = 0;
    for (const auto& cutscene : _cutscenes) {
        const float weight = cutscene->VO().ProgressionWeight;
        total += weight;
        done += cutscene->StateValue() == Completed ? weight : 0;
    }
    ChapterProgression.SetValue(total == 0 ? done : done / total);
}

void ChapterModel::Dispose() {
    IChapterModel::Dispose();
    UnlinkChapterCutscenes();
}

SuspectModel::SuspectModel(const std::shared_ptr<SuspectVO>& definition, const ICaseComponentModelFactory& factory)
    : ISuspectModel(definition),
      _traits(factory.CreateAll<ITraitModel>(definition->Traits)),
      _interrogations(factory.CreateAll<ICutsceneModel>(definition->InterrogationCutscenes)) {
    RegisterStates(_traits, this, &SuspectModel::OnTraitStateChanged);
    RegisterStates(_interrogations, this, &SuspectModel::OnInterrogationStateChanged);
}

// The comparison relies on the order in which the states are declared: a higher state than the
// minimum matches too.
ModelList<ITraitModel> SuspectModel::GetMatchingTraits(CaseComponentState minimumState, bool includeImplicit) const {
    return SafeFindAll(_traits, [&](const auto& trait) {
        return trait->StateValue() >= minimumState && (includeImplicit || !trait->VO().IsImplicit);
    });
}

// Asks the definition and not the trait models, so states play no part. An empty list gives true.
bool SuspectModel::HasAllTraits(const ModelList<ITraitModel>& traits) const {
    return std::ranges::all_of(traits, [&](const auto& trait) { return VO().ContainsVO(trait->VO()); });
}

ModelList<ICaseComponentModel> SuspectModel::GetCaseComponentModels() const {
    ModelList<ICaseComponentModel> models(_traits.begin(), _traits.end());
    models.insert(models.end(), _interrogations.begin(), _interrogations.end());
    return models;
}

void SuspectModel::Dispose() {
    ISuspectModel::Dispose();
    DisposeAll(GetCaseComponentModels());
    InterrogationStateChangedSignal.Clear();
    TraitStateChangedSignal.Clear();
}

SuspectModelSaveData SuspectModel::CopyToSaveData() const {
    return {{CopyProgression()}, RecordsOf<CutsceneModel>(_interrogations), RecordsOf<TraitModel>(_traits)};
}

void SuspectModel::ReadFromSaveData(const SuspectModelSaveData& record) {
    ReadProgression(record.CaseComponentProgression);
    ReadRecords<TraitModel>(_traits, record.CastedTraitModels);

    // Unobserved, or restoring one interrogation could complete another.
    UnregisterStates(_interrogations, this, &SuspectModel::OnInterrogationStateChanged);
    ReadRecords<CutsceneModel>(_interrogations, record.CastedInterrogationCutsceneModels);
    RegisterStates(_interrogations, this, &SuspectModel::OnInterrogationStateChanged);
    // The handler did not run during the restore, so the field is set here. If several
    // interrogations are still open, the last in the list wins.
    _currentInterrogation = SafeFindLast(_interrogations, [](const auto& interrogation) {
        return interrogation->StateValue() != Unknown && interrogation->StateValue() != Completed;
    });
}

void SuspectModel::OnTraitStateChanged(const StateChange& change) {
    TraitStateChangedSignal.Dispatch(As<ISuspectModel>(), ChangedModel<ITraitModel>(change), change);
}

// Suppose P is on offer and Q becomes `Available`. Completing P comes back into this handler,
// which empties the field and reports P; then Q is stored and reported. Listeners thus hear of P's
// end before Q's offer. A change to `Ready` leaves the current interrogation in place.
void SuspectModel::OnInterrogationStateChanged(const StateChange& change) {
    const auto interrogation = ChangedModel<ICutsceneModel>(change);
    const auto previous = _currentInterrogation;
    if (change.newValue == Completed && interrogation == previous) {
        _currentInterrogation = nullptr;
    } else if (change.newValue == Available && interrogation != previous) {
        if (previous) {
            previous->State.SetValue(Completed);
        }
        _currentInterrogation = interrogation;
    }
    InterrogationStateChangedSignal.Dispatch(As<ISuspectModel>(), interrogation, change);
}

}  // namespace tarnwick
