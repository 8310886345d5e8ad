#pragma once

#include "case/definitions/story_vos.h"
#include "case/model/case_component_model.h"
#include "engine/event/event.h"

namespace tarnwick {

/// `Available` while it waits to be played, `Active` while it plays and `Completed` once seen.
class ICutsceneModel : public CaseComponentModel<CutsceneVO> {
public:
    using CaseComponentModel::CaseComponentModel;

    const std::string& ScriptID() const { return VO().ScriptID; }
};

/// A chapter, and how much of its story has been told.
class IChapterModel : public CaseComponentModel<ChapterVO> {
public:
    using CaseComponentModel::CaseComponentModel;

    /// The weighted share of its cutscenes that were completed at the last refresh.
    Observable<float> ChapterProgression{this};
    // For the analytics; not saved.
    int SessionTimestamp = 0;
    int AccumulatedSessionTime = 0;

    /// Empty unless it is the current chapter.
    virtual const ModelList<ICutsceneModel>& ChapterCutscenes() const = 0;
    virtual void LinkChapterCutscenes(const ModelList<ICutsceneModel>& allModels) = 0;
    virtual void UnlinkChapterCutscenes() = 0;
    virtual void RefreshChapterProgression() = 0;
};

/// `Available` when just found and `Completed` when known. The case and each suspect have a model of their own.
class ITraitModel : public CaseComponentModel<TraitVO> {
public:
    using CaseComponentModel::CaseComponentModel;
};

/// A suspect with its own models of its traits and interrogations. An interrogation is `Available` when offered and
/// `Ready` once paid; what is played is the case's model of the same cutscene.
class ISuspectModel : public CaseComponentModel<SuspectVO>, public ICaseComponentModelContainer {
public:
    using CaseComponentModel::CaseComponentModel;

    Event<std::shared_ptr<ISuspectModel>, std::shared_ptr<ICutsceneModel>, StateChange> InterrogationStateChangedSignal;
    Event<std::shared_ptr<ISuspectModel>, std::shared_ptr<ITraitModel>, StateChange> TraitStateChangedSignal;

    virtual const ModelList<ITraitModel>& TraitModels() const = 0;
    virtual const ModelList<ICutsceneModel>& InterrogationCutsceneModels() const = 0;
    /// The one on offer, or null. Offering another completes it.
    virtual std::shared_ptr<ICutsceneModel> CurrentInterrogationCutscene() const = 0;

    virtual ModelList<ITraitModel> GetMatchingTraits(CaseComponentState minimumState, bool includeImplicit) const = 0;
    /// Whether the suspect has each of these traits, discovered or not.
    virtual bool HasAllTraits(const ModelList<ITraitModel>& traits) const = 0;
};

}  // namespace tarnwick
